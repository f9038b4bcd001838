// The divisions a carrier plane answers for, found in the project store: the planes lie below the
// divisions and ask for them through CTraegerTeilungen, which is installed here as the library is
// loaded, so that a plane finds its divisions whether or not a computation has been made.
#include "model/carriers/TraegerTeilungen.h"

#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/ZangenTeilung.h"

namespace
{
// The first object of class T in the store that fits.
template <class T, class F> T* ErstesImSpeicher(F passt)
{
    CTypIter<T> iter;
    for (T* pObjekt = iter.GetNext(); pObjekt; pObjekt = iter.GetNext())
        if (passt(*pObjekt))
            return pObjekt;
    return nullptr;
}

// The first division of class T whose own plane the plane is.
template <class T> T* EigeneTeilung(const CTraegerFlaeche& flaeche)
{
    return ErstesImSpeicher<T>([&flaeche](const T& t) { return t.GetEigeneTraegerFlaeche() == &flaeche; });
}

class CTeilungenImSpeicher : public CTraegerTeilungen
{
public:
    CTeilung* GetTeilung(const CTraegerFlaeche& flaeche) const override
    {
        return EigeneTeilung<CTeilung>(flaeche);
    }
    CZangenTeilung* GetZangenTeilung(const CTraegerFlaeche& flaeche) const override
    {
        return EigeneTeilung<CZangenTeilung>(flaeche);
    }
    CBalkenTeilung* GetBalkenTeilung(const CTraegerFlaeche& flaeche) const override
    {
        return EigeneTeilung<CBalkenTeilung>(flaeche);
    }
    BOOL IstZangenTeilung(const CKennungsObject& objekt) const override
    {
        return dynamic_cast<const CZangenTeilung*>(&objekt) != nullptr;
    }
    CTraegerFlaeche* GetBezugsFlaeche(const CZangenTeilung& teilung) const override
    {
        return teilung.GetBezugsTraegerFlaeche();
    }
    void SammleSparrenTeilungen(Feld_Ptr<CTeilung>& teilungen, const CKennungsObject* pKennung) const override
    {
        CTypIter<CTeilung> iter;
        for (CTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
        {
            const CTraegerFlaeche* pFlaeche = pTeilung->GetTraegerFlaeche();
            if (pTeilung->IsSparrenTeilung() && pFlaeche && pFlaeche->GetKennungsObjekt() == pKennung &&
                !teilungen.Contains(pTeilung))
                teilungen.Add(pTeilung);
        }
    }
    CKnaggenTeilung* FindeKnaggenTeilung(const CTraegerFlaeche& flaeche, const CObject* pBezug) const override
    {
        return ErstesImSpeicher<CKnaggenTeilung>(
            [&flaeche, pBezug](const CKnaggenTeilung& t) {
                return t.GetBezugsTraegerFlaeche() == &flaeche && (!pBezug || t.GetZweiterBezug() == pBezug);
            });
    }
};
CTeilungenImSpeicher s_teilungenImSpeicher;

const struct CTeilungenAmStart
{
    CTeilungenAmStart() { CTraegerTeilungen::Install(&s_teilungenImSpeicher); }
} s_teilungenAmStart;
} // namespace

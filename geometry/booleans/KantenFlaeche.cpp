#include "geometry/booleans/KantenFlaeche.h"

#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "geometry/booleans/PunktInKurve.h"

void KantenArray::Umdrehen()
{
    const int n = GetSize();
    for (int j = 0; j < n / 2; ++j)
        m_kanten.Swap(j, n - 1 - j);
    for (int j = 0; j < n; ++j)
        if (CSchnittKante* k = GetAt(j))
            k->Umdrehen();
}

int KantenFlaeche::IsInnen(const CPunkt& p, const KantenFlaeche& f, const CPunkt& normale)
{
    CStrahlZaehler zaehler(p, normale, true);
    for (int l = 0; l < f.GetSize(); ++l)
    {
        const KantenArray* pKurve = f.GetAt(l);
        for (int k = 0; pKurve != nullptr && k < pKurve->GetSize(); ++k)
        {
            const CSchnittKante* pKante = pKurve->GetAt(k);
            if (pKante == nullptr || pKante->GetAnfangsPunkt() == nullptr || pKante->GetEndPunkt() == nullptr)
                continue;
            if (!zaehler.Kante(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt()))
                return 0;
        }
    }
    return zaehler.IsInnen() ? 1 : 0;
}

int KantenFlaeche::BerechneNormale(const KantenFlaeche& f, CPunkt& normale, double* pInhalt)
{
    if (pInhalt != nullptr)
        *pInhalt = 0.0;
    const int nLetzte = pInhalt != nullptr ? f.GetSize() - 1 : 0;
    for (int l = nLetzte; l >= 0; --l)
    {
        const KantenArray* pKurve = l < f.GetSize() ? f.GetAt(l) : nullptr;
        std::vector<const CPunkt*> punkte;
        for (int k = 0; pKurve != nullptr && k < pKurve->GetSize(); ++k)
            punkte.push_back(pKurve->GetAt(k)->GetAnfangsPunkt());
        CPunkt n;
        double dInhalt = 0.0;
        if (!GetNormaleUndInhalt(punkte.data(), static_cast<int>(punkte.size()), n, dInhalt))
            return 0;
        if (l == 0)
            normale = n;
        if (pInhalt != nullptr)
            *pInhalt += l == 0 ? dInhalt : -dInhalt;
    }
    return CParameter::IsNull(normale.Betrag()) ? 0 : 1;
}

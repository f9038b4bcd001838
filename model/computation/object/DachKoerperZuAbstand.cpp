/*
 * Looks up a roof body by its offset in an array the caller owns and builds one only when none
 * lies close enough. Each new body is appended, so a later request for the same offset finds it
 * again. Emptying the computation's array makes later lookups in it start afresh.
 */
#include "model/computation/object/DachKoerperZuAbstand.h"

#include "core/SwallowExceptions.h"
#include "geometry/TGeoSet.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Wand.h"
#include "model/rooflayers/SchichtDach.h"

#include <cmath>

namespace
{
// The nearest body is looked for from this distance down.
constexpr double kStartAbstand = 100000.0;
} // namespace

CRefPointer<CDachKoerper> GetDachKoerperZuAbstand(const CObject* pObjekt, typeDachArr& koerper,
                                                  double dAbstand, int nAbschnitt)
{
    CRefPointer<CDachKoerper> pErgebnis;
    // Dropped: no body at that offset is an answer; every caller goes on without one.
    SwallowExceptions(
        [&]
        {
            if (pObjekt)
            {
                // An object that is no wall ends the lambda by exception, leaving the result
                // empty.
                const auto* pWand = dynamic_cast<const CWand*>(pObjekt);
                if (!pWand)
                    ThrowNullPointer();
                dAbstand = pWand->GetDachWandangleich();
            }
            double dBester = kStartAbstand;
            int nBester = 0;
            for (int i = koerper.m_nBase; i <= koerper.GetUpperBound(); ++i)
                if (const CDachKoerper* pKoerper = koerper.GetAt(i))
                    if (const double d = std::fabs(pKoerper->m_dLevel - dAbstand); d < dBester)
                    {
                        dBester = d;
                        nBester = i;
                    }
            // With levels 0 and 0.12, a request for 0.1204 reuses the second (distance 0.0004),
            // while 0.125 builds a new one. Passing this test also means nBester was set.
            if (dBester < kGleicherAbstand)
            {
                pErgebnis = koerper.GetAt(nBester);
                return;
            }
            CRefPointer<CDachKoerper> pNeu(new CDachKoerper(new CTGeoSet<CObjKante>(17, 10)));
            pNeu->m_dLevel = dAbstand;
            const CRefPointer<CSchichtDach> pSchichtDach(
                new CSchichtDach(FALSE, new CEqualLevel(-dAbstand, CAbschnitt(nAbschnitt)), nullptr));
            pSchichtDach->Aktualisieren(pNeu, CSchichtDach::kKoerperEinstellung);
            // Appended only after the layer has filled it: if that throws, neither array nor
            // result holds a half-made body.
            koerper.Add(pNeu);
            pErgebnis = pNeu;
        },
        "GetDachKoerperZuAbstand");
    return pErgebnis;
}

// ---- the computation's roof bodies

void CGesamtBerechnung::ResetDachKoerper()
{
    m_pDachKoerper->RemoveAll();
    m_pGeschlossenerDachKoerper = nullptr;
}

#include "model/computation/object/GesamtBerechnung.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/FirstLinie.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Gaupe.h"
#include "model/positions/Pfosten.h"
#include "model/services/LoeschDienste.h"

#include <cmath>
#include <set>
#include <vector>

namespace
{
// The first side of zero length, the last ground plan and its last side first; sides in
// uebergangen are passed over.
CWand* ErsteLeereSeite(const CRefObjectArray<CGeschoss>& geschosse, const std::set<const CWand*>& uebergangen,
                       CGeschoss*& pGeschoss)
{
    for (int g = geschosse.m_nBase; g <= geschosse.GetUpperBound(); ++g)
    {
        pGeschoss = geschosse.GetAt(g);
        CRefObjectArray<CHausGrund> hausGruende;
        if (!pGeschoss)
            continue;
        pGeschoss->GetHausGruende(hausGruende);
        for (int h = hausGruende.GetUpperBound(); h >= hausGruende.m_nBase; --h)
        {
            const CHausGrund* pHausGrund = hausGruende.GetAt(h);
            for (int n = pHausGrund ? pHausGrund->GetAnzahlHausseiten() : 0; n >= 1; --n)
                if (CWand* pSeite = pHausGrund->GetHausseite(n);
                    pSeite && std::fabs(pSeite->GetLaenge()) <= GeoEps() && !uebergangen.count(pSeite))
                    return pSeite;
        }
    }
    return nullptr;
}

// Whether the pitch was neither entered nor computed.
bool OhneNeigung(const CGaupe& gaupe)
{
    return gaupe.m_Neigung.m_Status != CBasisWert::kEntered && gaupe.m_Neigung.m_Status != CBasisWert::kSet;
}

bool IstAufDach(const CGeschoss& geschoss, const CGaupe* pGaupe)
{
    CRefObjectArray<CGaupe> gaupen;
    geschoss.GetGaupen(gaupen);
    for (int i = gaupen.m_nBase; i <= gaupen.GetUpperBound(); ++i)
        if (gaupen.GetAt(i) == pGaupe)
            return true;
    return false;
}
} // namespace

int CGesamtBerechnung::EntferneLeereHausseiten(const CRefObjectArray<CGeschoss>& geschosse)
{
    int nEntfernt = 0;
    std::set<const CWand*> uebergangen;
    CGeschoss* pGeschoss = nullptr;
    while (CWand* pSeite = ErsteLeereSeite(geschosse, uebergangen, pGeschoss))
    {
        const CRefPointer<CWand> pHalten(pSeite);
        const int nVorher = pGeschoss->GetAnzahlHausseiten();
        pGeschoss->RemoveHausseite(pSeite);
        if (pGeschoss->GetAnzahlHausseiten() < nVorher)
            ++nEntfernt;
        else
            uebergangen.insert(pSeite);
    }
    return nEntfernt;
}

int CGesamtBerechnung::LoescheGaupenOhneNeigung(CGeschoss& geschoss)
{
    int nGeloescht = 0;
    // A dormer whose cascade deletion fails would come back in every pass.
    std::set<const CGaupe*> versucht;
    for (bool bWeiter = true; bWeiter;)
    {
        bWeiter = false;
        CRefObjectArray<CGaupe> gaupen;
        geschoss.GetGaupen(gaupen);
        for (int i = gaupen.m_nBase; i <= gaupen.GetUpperBound(); ++i)
        {
            CGaupe* pGaupe = gaupen.GetAt(i);
            if (!pGaupe || pGaupe->m_Art.m_Value == CGaupe::kRund || !OhneNeigung(*pGaupe) ||
                !versucht.insert(pGaupe).second)
                continue;
            CLoeschDienste::Get().LoescheGaupe(pGaupe);
            if (!IstAufDach(geschoss, pGaupe))
            {
                ++nGeloescht;
                bWeiter = true;
            }
        }
    }
    return nGeloescht;
}

int CGesamtBerechnung::BehalteTeilungen()
{
    const std::vector<CPtr<CTeilung>> lose =
        SammleImSpeicher<CTeilung>(FALSE, [](const CTeilung& teilung) { return !teilung.IsKept(); });
    for (const CPtr<CTeilung>& pTeilung : lose)
        pTeilung->AddToDataBase(FALSE);
    return static_cast<int>(lose.size());
}

void CGesamtBerechnung::NachLaden()
{
    // Before any step takes a hold on a division.
    if (BehalteTeilungen() > 0)
        VermerkeBerechnungsFehler("CGesamtBerechnung::NachLaden");
    if (CBauvorhaben* pProjekt = GetBauvorhaben())
    {
        CRefObjectArray<CGeschoss> geschosse;
        pProjekt->GetGeschosse(geschosse, FALSE);
        EntferneLeereHausseiten(geschosse);
    }
    // The posts' fixed points are not stored; their division points tell them.
    CTypIter<CTeilungsPosition> positionen;
    while (CTeilungsPosition* pPosition = positionen.GetNext())
        CPfosten::TeileFestpunkteZu(*pPosition);
    ResetDachKoerper();
    Initialisieren();
    CGeschoss* pGeschoss = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
    if (pGeschoss)
        LoescheGaupenOhneNeigung(*pGeschoss);
    ErzeugeUmrissTraegerFlaechen(GetUmrissFlaechen(), TRUE);
    BildeFirstKanten(GetFirstLinien(), GetTraegerMultiPlane());
    if (CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        pKoerper->Abschliessen();
}

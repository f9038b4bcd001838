// The start-up of the computation with a new or opened project: what older files or earlier runs
// left inconsistent is repaired, old file versions are converted, the computation is switched on and
// runs once in full. The status bar shows the steps as "Load" from 0 to 9.
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/HRBTeilung.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/AuswechslungsPruefung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Balkenverbinder.h"
#include "model/machining/Balkenschuh.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/FirstSpalt.h"
#include "model/machining/Marker.h"
#include "model/machining/Rispenband.h"
#include "model/machining/Zapfen.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FreiesHolz.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Schwelle.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/rooflayers/LochContainer.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/SchichtLoch.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "sprache/common/ids/StoreIds.h"
#include "values/FileVersion.h"
#include "values/text/LanguageStrings.h"

#include <typeinfo>

namespace
{
constexpr double kSchritte = 9.0;
// The project record versions up to which the stud divisions were not attached to their walls, the
// wall objects measured from the wall's own start, and the markers not applied to their second member.
constexpr WORD kVersionPfostenTeilungen = 12;
constexpr WORD kVersionWandBezug = 13;
constexpr WORD kVersionMarker = 18;
// The kinds of carrier plane that take their wall's first corner as reference point: a wall plane,
// a dormer's front and its two cheeks.
constexpr int kWandFlaechenArten[] = {CTraegerFlaeche::kArtWand, 12, 17, 18};

// Every wall of the project's ground plans; those of dormers with bGaupen.
CRefObjectArray<CWand> AlleWaende(BOOL bGaupen)
{
    CRefObjectArray<CWand> waende(1);
    if (const CBauvorhaben* pBauvorhaben = GetBauvorhaben())
        pBauvorhaben->GetAlleWaende(waende, bGaupen, FALSE);
    return waende;
}

template <class Klasse, class ProObjekt>
void JedesObjekt(const CRefObjectArray<Klasse>& objekte, ProObjekt&& pro)
{
    for (int i = objekte.m_nBase; i <= objekte.GetUpperBound(); ++i)
        if (Klasse* pObjekt = objekte.GetAt(i))
            pro(*pObjekt);
}

// Whether the position has lost what it rests on: its division, its wall's ground plan, its
// carrier plane (unless its free timber rests on a face of its own) or its pattern.
BOOL IstVerwaist(const CBasePosition& position)
{
    if (const auto* pTeilungsPosition = dynamic_cast<const CTeilungsPosition*>(&position))
    {
        const CTeilung* pTeilung = pTeilungsPosition->GetTeilung();
        if (!pTeilung || !pTeilung->IsInDataBase())
            return TRUE;
    }
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    if (const CWand* pWand = pFlaeche ? pFlaeche->GetWand() : nullptr; pWand && !pWand->GetHausGrund())
        return TRUE;
    const auto* pFreiesHolz = dynamic_cast<const CFreiesHolz*>(position.GetMuster());
    return !position.GetMuster() || (!pFlaeche && !(pFreiesHolz && pFreiesHolz->HatEigeneTraegerFlaeche()));
}
// Older files measured a wall's objects from the reference point of their carrier plane; the
// signed distance of that point from the plane square to the wall through its start corner.
double WandBezugsAbstand(CWand& wand, const CTraegerFlaeche& flaeche)
{
    const CPunkt anfang = wand.GetA();
    CPunkt richtung = wand.GetB() - anfang;
    if (!richtung.Normiere())
        return 0.0;
    return (flaeche.GetBezugspunkt() - anfang).Skalarprodukt(richtung);
}

// The wall offsets of a bottom plate on a surface or of an edge sill (positions of exactly these
// classes), or null.
CWandVersaetze* SchwellenVersaetze(CBasePosition& position)
{
    CHolzMuster* pMuster = position.GetMuster();
    if (typeid(position) == typeid(CFlaechenPosition))
        if (auto* pSchwelle = dynamic_cast<CSchwelle*>(pMuster))
            return &pSchwelle->m_WandVersaetze;
    if (typeid(position) == typeid(CKantenPosition))
        if (auto* pSchwelle = dynamic_cast<CKantenSchwelle*>(pMuster))
            return &pSchwelle->m_WandVersaetze;
    return nullptr;
}
} // namespace

void CGesamtBerechnung::Initialisieren()
{
    CFortschrittsAnzeige& anzeige = CFortschrittsAnzeige::Get();
    const auto schritt = [&](double dSchritt) { anzeige.SetProgress(dSchritt); };
    const CBauvorhaben* pBauvorhaben = GetBauvorhaben();
    const WORD nDatenVersion = pBauvorhaben ? pBauvorhaben->m_nDatenVersion : CBauvorhaben::kDatenVersion;

    // Older files kept the tenon's cut on its member only. A member updates itself only while the
    // computation is on, so it is on for these updates (their marks go with the full run).
    if (GetProjektVersion() < kTypedValueObjectVersion)
    {
        const BOOL bWarAn = IsAktiv();
        Einschalten();
        for (const CPtr<CZapfen>& pZapfen :
             SammleImSpeicher<CZapfen>(FALSE, [](const CZapfen&) { return true; }))
            if (CBearbeitetesHolz* pHolz = IstNochDa(pZapfen) ? pZapfen->GetErstesHolz() : nullptr)
                pHolz->Aktualisieren(1);
        if (!bWarAn)
            Ausschalten();
    }
    anzeige.StartProgress(0.0, kSchritte);
    anzeige.SetText(LoadLanguageString(IDS_STORE_LOAD));
    schritt(1.0);

    if (IstBauvorhabenArt2())
        JedesObjekt(AlleWaende(FALSE),
                    [](CWand& wand)
                    {
                        if (wand.GetPfostenTeilung() && !dynamic_cast<CHRBTeilung*>(wand.GetPfostenTeilung()))
                            CHRBTeilung::WandleInHRBTeilung(wand);
                    });
    schritt(2.0);

    schritt(3.0);

    Einschalten();
    InitDachflaechen();

    // Positions that lost what they rest on go with their members; what went is told with the
    // opening of the project, not kept silent.
    CLoadRepairs& reparaturen = GetDataBase()->GetLoadRepairs();
    for (const CPtr<CBasePosition>& pPosition :
         SammleImSpeicher<CBasePosition>(FALSE, [](const CBasePosition&) { return true; }))
    {
        if (!IstNochDa(pPosition))
            continue;
        if (IstVerwaist(*pPosition))
        {
            const int nHoelzer = pPosition->GetHolzAnzahl();
            CLoeschDienste::Get().LoeschePosition(pPosition);
            reparaturen.NoteRemoved(IDS_REPARIERT_POSITIONEN);
            reparaturen.NoteRemoved(IDS_REPARIERT_HOELZER, nHoelzer);
        }
        else if (auto* pKante = dynamic_cast<CKantenPosition*>(static_cast<CBasePosition*>(pPosition));
                 pKante && IsZero(pKante->GetRahmen()[0].Betrag()))
            pKante->BerechneRahmen();
    }
    // Members stored by earlier versions without their outline get it back, so that their next
    // update has something to cut them from.
    for (const CPtr<CHolz>& pHolz : SammleImSpeicher<CHolz>(
             FALSE, [](const CHolz& holz) { return !holz.HatUmriss() && holz.GetKoerper(); }))
        if (IstNochDa(pHolz))
            pHolz->StelleUmrissWiederHer();
    for (const CPtr<CRispenband>& pBand : SammleImSpeicher<CRispenband>(
             TRUE, [](const CRispenband& band) { return !band.GetTraegerFlaeche(); }))
        if (IstNochDa(pBand))
            CLoeschDienste::Get().LoescheBearbeitung(pBand);
    schritt(4.0);

    if (const CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss())
    {
        CRefObjectArray<CGaupe> gaupen(1);
        pAktuell->GetGaupen(gaupen);
        JedesObjekt(gaupen,
                    [](CGaupe& gaupe)
                    {
                        for (const int nSeite : {1, 4, 2, 3})
                            if (CKonstruktionsDachflaechenDialogTyp* pSeite =
                                    gaupe.GetDachflaechenTyp(nSeite))
                                pSeite->SetHauptflaeche(pSeite);
                    });
    }
    schritt(5.0);
    // The roof layers' window holes follow their roof windows as loaded.
    for (const CPtr<CSchichtDach>& pDach :
         SammleImSpeicher<CSchichtDach>(FALSE, [](const CSchichtDach&) { return true; }))
        if (const CLochContainer* pLoecher = IstNochDa(pDach) ? pDach->GetOeffnungen() : nullptr)
            for (CSchichtLoch* pLoch = pLoecher->GetKopf(); pLoch; pLoch = pLoch->GetNaechstes())
                if (const CAuswechslung* pFenster = pLoch->GetQuelle(); pFenster && pFenster->IsDachFenster())
                    pLoch->BerechneKontur(FALSE);
    schritt(6.0);

    for (const CPtr<CAuswechslung>& pOeffnung :
         SammleImSpeicher<CAuswechslung>(FALSE, [](const CAuswechslung&) { return true; }))
    {
        Feld_Ptr<CBasePosition> positionen;
        if (IstNochDa(pOeffnung))
            CBerechnungsPhasen::Get().SammleOeffnungsPositionen(*pOeffnung, positionen);
        BehalteOeffnungsPositionen(positionen);
    }
    schritt(7.0);

    if (nDatenVersion <= kVersionPfostenTeilungen)
    {
        const CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
        JedesObjekt(AlleWaende(TRUE),
                    [pAktuell](CWand& wand)
                    {
                        const CHausGrund* pHausGrund = wand.GetHausGrund();
                        const BOOL bGaupe = dynamic_cast<const CGaupe*>(pHausGrund) != nullptr;
                        if (pHausGrund && (bGaupe || pHausGrund->GetGeschoss() != pAktuell))
                            wand.SetPfostenTeilung(wand.GetPfostenTeilung());
                    });
    }
    if (nDatenVersion <= kVersionWandBezug)
    {
        // The objects are measured against the planes' old reference points, then the planes move.
        MesseWandObjekteVomWandbezug();
        JedesObjekt(AlleWaende(TRUE),
                    [](CWand& wand)
                    {
                        const CTraegerPtrArray* pFlaechen = nullptr;
                        if (const CTraegerMultiPlane* pKoerper =
                                GetGesamtBerechnung()->GetTraegerMultiPlane())
                            pFlaechen = pKoerper->FindKennungsListe(&wand);
                        for (int i = pFlaechen ? pFlaechen->m_nBase : 0;
                             pFlaechen && i <= pFlaechen->GetUpperBound(); ++i)
                            if (CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i))
                                for (const int nArt : kWandFlaechenArten)
                                    if (pFlaeche->GetArt() == nArt)
                                        pFlaeche->SetBezugspunkt(wand.GetA());
                    });
    }
    if (nDatenVersion <= kVersionMarker)
        for (const CPtr<CMarker>& pMarker : SammleImSpeicher<CMarker>(
                 FALSE, [](const CMarker& marker) { return marker.GetZweitesHolz() != nullptr; }))
            if (IstNochDa(pMarker))
                pMarker->ModifyKoerper(pMarker->GetZweitesHolz());

    for (const CPtr<CKantenPosition>& pKante :
         SammleImSpeicher<CKantenPosition>(FALSE, [](const CKantenPosition&) { return true; }))
        if (IstNochDa(pKante))
            pKante->SetKante(pKante->GetTraegerKante());
    schritt(8.0);
    CBerechnungsPhasen::Get().RepariereOeffnungenNachLaden();
    schritt(9.0);
    GibBalkenschuhenIhrenVerbinder();
    anzeige.EndProgress();

    // Machinings of no kind at all are left-overs, but for the ridge gaps, which are stored as the
    // base: each becomes a gap of its number on its rafter again, so that the project opens as saved.
    for (const CPtr<CBaseBearbeitung>& pBearbeitung : SammleImSpeicher<CBaseBearbeitung>(
             TRUE, [](const CBaseBearbeitung& b) { return !dynamic_cast<const CFirstSpalt*>(&b); }))
    {
        if (!IstNochDa(pBearbeitung))
            continue;
        if (CBearbeitetesHolz* pSparren =
                CFirstSpalt::IstGelesen(*pBearbeitung) ? pBearbeitung->GetErstesHolz() : nullptr)
            const CRefPointer<CFirstSpalt> pSpalt(new CFirstSpalt(*pSparren, TRUE));
        else
            CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung);
    }

    Berechnen(FALSE, TRUE, TRUE);
}

void CGesamtBerechnung::GibBalkenschuhenIhrenVerbinder()
{
    const std::vector<CPtr<CBalkenschuh>> ohne =
        SammleImSpeicher<CBalkenschuh>(TRUE, [](const CBalkenschuh& schuh) { return !schuh.GetVerbinder(); });
    if (ohne.empty())
        return;
    CRefObjectArray<Datensatz_Balkenverbinder> saetze(1);
    CBalkenverbinderAuswahl::Get().Lade(saetze);
    for (const CPtr<CBalkenschuh>& pSchuh : ohne)
        if (IstNochDa(pSchuh))
            WaehleBalkenschuh(*pSchuh, saetze);
}

void CGesamtBerechnung::MesseWandObjekteVomWandbezug()
{
    for (const CPtr<CBasePosition>& pPosition :
         SammleImSpeicher<CBasePosition>(FALSE, [](const CBasePosition&) { return true; }))
    {
        CWandVersaetze* pVersaetze = IstNochDa(pPosition) ? SchwellenVersaetze(*pPosition) : nullptr;
        const CTraegerFlaeche* pFlaeche = pPosition ? pPosition->GetTraegerFlaeche() : nullptr;
        CWand* pWand = pFlaeche ? pFlaeche->GetWand() : nullptr;
        if (!pVersaetze || !pVersaetze->IsGenutzt() || !pWand)
            continue;
        const double d = WandBezugsAbstand(*pWand, *pFlaeche);
        if (IsZero(d))
            continue;
        pVersaetze->Verschiebe(d);
        SetGeaendert(pPosition, 1);
    }
    for (const CPtr<CAuswechslung>& pOeffnung :
         SammleImSpeicher<CAuswechslung>(FALSE, [](const CAuswechslung&) { return true; }))
    {
        Double* pVersatz = IstNochDa(pOeffnung) ? pOeffnung->GetWandVersatz() : nullptr;
        const CTraegerFlaeche* pFlaeche = pOeffnung ? pOeffnung->GetTraegerFlaeche() : nullptr;
        CWand* pWand = pOeffnung ? pOeffnung->GetWand() : nullptr;
        if (!pVersatz || !pFlaeche || !pWand)
            continue;
        const double d = WandBezugsAbstand(*pWand, *pFlaeche);
        if (IsZero(d))
            continue;
        SetzeGesetzt(*pVersatz, pVersatz->m_Value + d);
        SetBerechnen(pWand->GetPfostenTeilung(), 1);
    }
}

void CGesamtBerechnung::LoescheMarkierungen()
{
    CTypIter<CDialogTarget> iter(TRUE);
    for (CDialogTarget* pObjekt = iter.GetNext(); pObjekt; pObjekt = iter.GetNext())
        pObjekt->m_nMarkiert = 0;
}

void AktualisiereHausGruende()
{
    const CBauvorhaben* pBauvorhaben = GetBauvorhaben();
    if (!pBauvorhaben)
        return;
    // Dropped: the load-time update repairs what it can; a project that fails it still opens.
    SwallowExceptions(
        [&]
        {
            CRefObjectArray<CGeschoss> geschosse(1);
            pBauvorhaben->GetGeschosse(geschosse, FALSE);
            JedesObjekt(geschosse,
                        [](CGeschoss& geschoss)
                        {
                            CRefObjectArray<CHausGrund> hausGruende(1);
                            geschoss.GetHausGruende(hausGruende);
                            JedesObjekt(hausGruende,
                                        [](CHausGrund& hausGrund) { hausGrund.HausseitenAktualisieren(); });
                        });
        },
        _T("AktualisiereHausGruende"));
}

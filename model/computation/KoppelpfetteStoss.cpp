/*
 * Keeps a purlin's joint places in step with the rafters it crosses and turns them into cuts in
 * its body. FindeOderErzeugeStoss is the entry: it finds the purlin's joint or makes one, and
 * BerechneStossabstaende refreshes the members, the places and the template's values.
 * ModifyKoerper later walks those places in order, lets StossNoetig thin them out by the longest
 * piece, and splits the body at the remaining ones. The state of each place links the two passes:
 * once a place carries the user bit, recomputation leaves the places alone and the length rule is
 * not asked. The pick bodies and markers are built from the same places.
 */
#include "model/computation/KoppelpfetteStoss.h"

#include "core/GraphObjArray.h"
#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/KoppelpfetteIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

IMPLEMENT_SERIAL(CStossabstand, CRefObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKoppelpfette_Stoss, CStossBearbeitung, VERSIONABLE_SCHEMA | 2)

namespace
{
// The rafter spacing of the crossed rafters' division; 0 without one.
double SparrenAbstand(const CHolz& sparren)
{
    const CBasePosition* pPosition = sparren.GetPosition();
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    // A member without a position or division yields 0, which shrinks the end margin in
    // BerechneStossabstaende to nothing.
    return pTeilung ? pTeilung->GetAbstand() : 0.0;
}

// The centre of the member's bounding box.
CPunkt Mitte(const CHolz& holz)
{
    CPunkt tief, hoch;
    holz.HuellKoerper(tief, hoch);
    return 0.5 * (tief + hoch);
}
} // namespace

void CStossabstand::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    SerializeItems(ar, m_Abstand, m_Versatz, m_Zustand);
}

CKoppelpfette_Stoss::CKoppelpfette_Stoss()
{
    SetUserBearbeitung(0);
}

CKoppelpfette_Stoss::CKoppelpfette_Stoss(CHolz& pfette, const std::vector<CHolz*>& gekreuzte,
                                         const CKoppelpfette_Stoss& vorlage)
    : CKoppelpfette_Stoss()
{
    // The places must be computed first, because their result decides whether the joint enters the
    // store. By then the members already know the joint, which FindeOderErzeugeStoss has to undo
    // when no place was found.
    if (BerechneStossabstaende(pfette, gekreuzte, vorlage))
        AddToDataBase(FALSE);
}

void CKoppelpfette_Stoss::Serialize(CArchive& ar)
{
    CStossBearbeitung::Serialize(ar);
    // The longest piece stands before the other values and exists only from version 2 on. For
    // version 1 it is left unset, which StossNoetig reads as a joint at every place.
    if (SerializeVersion(ar, 2, 1) >= 2)
        SerializeItems(ar, m_MaxLaenge);
    else
        m_MaxLaenge = Double();
    SerializeItems(ar, m_Stossversatz, m_Lage, m_StossArt);
    m_Stossabstaende.Serialize(ar);
}

CKoppelpfette_Stoss* CKoppelpfette_Stoss::FindeOderErzeugeStoss(CHolz& pfette,
                                                                const std::vector<CHolz*>& gekreuzte,
                                                                const CKoppelpfette_Stoss& vorlage, BOOL bNeu)
{
    CKoppelpfette_Stoss* pStoss = nullptr;
    SwallowExceptions(
        [&]
        {
            // The exact class is compared, so a machining of a derived class is passed over. The
            // first match ends the search.
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pfette.GetBearbeitungen().GetFolge())
                if (pBearbeitung->GetRuntimeClass() == RUNTIME_CLASS(CKoppelpfette_Stoss))
                {
                    pStoss = static_cast<CKoppelpfette_Stoss*>(static_cast<CBaseBearbeitung*>(pBearbeitung));
                    break;
                }
            if (!pStoss)
            {
                // The store holds a joint that found a place; one that found none goes here.
                const CRefPointer<CKoppelpfette_Stoss> pNeu(
                    new CKoppelpfette_Stoss(pfette, gekreuzte, vorlage));
                // A joint that found no place is still listed in the machinings of its members; it
                // is taken out of them before the local reference lets it go.
                pStoss = pNeu->IsInDataBase() ? pNeu.operator CKoppelpfette_Stoss*() : nullptr;
                if (!pStoss)
                    pNeu->RemoveHolz();
            }
            else if (bNeu)
                pStoss->BerechneStossabstaende(pfette, gekreuzte, vorlage);
        });
    return pStoss;
}

BOOL CKoppelpfette_Stoss::BerechneStossabstaende(CHolz& pfette, const std::vector<CHolz*>& gekreuzte,
                                                 const CKoppelpfette_Stoss& vorlage)
{
    // This runs even for an empty rafter list: the joint then keeps the purlin alone as its
    // member, while its places and values stay as they were.
    AktualisiereHoelzer(pfette, gekreuzte);
    if (gekreuzte.empty())
        return FALSE;
    // Only the first rafter's division is asked, so its spacing sets the margin for all of them.
    // With a spacing of 0.9 a rafter's centre must lie more than 0.3 from both ends.
    const double dDrittel = SparrenAbstand(*gekreuzte.front()) / 3.0;
    CPunkt tief, hoch, x;
    pfette.HuellKoerper(tief, hoch);
    pfette.GetRichtungX(x);
    // The two end planes face each other, so a centre between them has a positive distance to
    // both. On a purlin of length 10 with margin 0.3, a centre at 1.1 gives 1.1 and 8.9 and
    // counts; one at 9.8 gives 9.8 and 0.2 and is dropped.
    const CEbene anfang(tief, x);
    const CEbene ende(hoch, -1.0 * x);
    if (!HatBenutzerStoesse())
    {
        int nGezaehlt = 0;
        for (const CHolz* pSparren : gekreuzte)
        {
            const CPunkt mitte = Mitte(*pSparren);
            const double d1 = anfang.Abstand(mitte);
            const double d2 = ende.Abstand(mitte);
            if (!(dDrittel < d1 && dDrittel < d2))
                continue;
            // Places are reused by their running number, not matched to a rafter. They take the
            // order of the list passed in, and StossAbstand subtracts neighbours, so the rafters
            // have to come sorted from the purlin's start.
            ++nGezaehlt;
            if (GetStossAnzahl() < nGezaehlt)
                m_Stossabstaende.Add(new CStossabstand(Double(d1)));
            else
            {
                CStossabstand& stoss = *GetStoss(nGezaehlt);
                SetzeGesetzt(stoss.m_Abstand, d1);
                // Back to automatic, because ModifyKoerper may have marked the place as not
                // needed; the length rule then decides afresh.
                SetzeGesetzt(stoss.m_Zustand, CStossabstand::kAutomatisch);
            }
        }
        while (GetStossAnzahl() > nGezaehlt)
            m_Stossabstaende.RemoveAt(m_Stossabstaende.GetUpperBound());
    }
    // The template's values are copied even when the user's places are kept, so a value changed on
    // this joint alone, such as its lap side, lasts only until the next recomputation.
    m_BlattLaenge = vorlage.m_BlattLaenge;
    m_BlattDicke = vorlage.m_BlattDicke;
    m_AnzahlBohrungen = vorlage.m_AnzahlBohrungen;
    m_BohrDurchmesser = vorlage.m_BohrDurchmesser;
    m_StossArt = vorlage.m_StossArt;
    m_Lage = vorlage.m_Lage;
    m_Stossversatz = vorlage.m_Stossversatz;
    m_MaxLaenge = vorlage.m_MaxLaenge;
    return GetStossAnzahl() > 0;
}

void CKoppelpfette_Stoss::AktualisiereHoelzer(CHolz& pfette, const std::vector<CHolz*>& gekreuzte)
{
    std::vector<CBearbeitetesHolz*> gewollt{&pfette};
    gewollt.insert(gewollt.end(), gekreuzte.begin(), gekreuzte.end());
    // A copy of the list as it was before: the loops remove and add members, and the second one
    // must still tell which were there already.
    const std::vector<CBearbeitetesHolz*> bisher = GetHoelzer();
    for (CBearbeitetesHolz* pAlt : bisher)
        if (std::find(gewollt.begin(), gewollt.end(), pAlt) == gewollt.end())
            EntferneHolz(pAlt);
    // A member new to the list takes the joint into its machinings; the list then takes the wanted
    // order.
    for (CBearbeitetesHolz* pHolz : gewollt)
        if (std::find(bisher.begin(), bisher.end(), pHolz) == bisher.end())
            AddHolz(pHolz);
    OrdneHolzListe(gewollt);
}

BOOL CKoppelpfette_Stoss::HatBenutzerStoesse() const
{
    for (int i = 1; i <= GetStossAnzahl(); ++i)
        if (const CStossabstand* pStoss = GetStoss(i);
            pStoss && (pStoss->m_Zustand.m_Value & CStossabstand::kBitBenutzer) != 0)
            return TRUE;
    return FALSE;
}

double CKoppelpfette_Stoss::StossAbstand(int i) const
{
    if (i < 1 || i > GetStossAnzahl())
        return 0.0;
    const double dOrt = GetStoss(i)->GetOrt();
    // Both places count with their user offsets. With places at 4 and 8, moving the first by 0.5
    // makes the spans 4.5 and 3.5.
    return i == 1 ? dOrt : dOrt - GetStoss(i - 1)->GetOrt();
}

BOOL CKoppelpfette_Stoss::StossNoetig(int i, double& dLaenge) const
{
    if (m_MaxLaenge.IsUnset())
        return TRUE;
    // The caller keeps dLaenge between calls and must ask for the places in ascending order.
    // Example with places every 4, a longest piece of 13 and a joint offset of 1: place 1 gives 4
    // + 4 + 1 = 9 and place 2 gives 4 + 8 + 1 = 13, neither above 13; place 3 gives 4 + 12 + 1 =
    // 17, so it gets the joint and the length restarts at 0.
    dLaenge += StossAbstand(i);
    if (i > GetStossAnzahl())
        return FALSE;
    // The span to this place counts twice: as the length reached and as the estimate of the next.
    if (StossAbstand(i) + dLaenge + m_Stossversatz.m_Value > m_MaxLaenge.m_Value)
    {
        dLaenge = 0.0;
        return TRUE;
    }
    return FALSE;
}

BOOL CKoppelpfette_Stoss::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // Rafters carry this machining too, so the call also arrives for them and ends here. The test
    // relies on AktualisiereHoelzer keeping the purlin first.
    if (!pHolz || pHolz != GetErstesHolz() || m_StossArt.m_Value == 0)
        return FALSE;
    BOOL bGeschnitten = FALSE;
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz& holz = *pHolz;
            // The turn request swaps the lap to the opposite side.
            if (GetWendung() == 1)
                SetzeGesetzt(m_Lage, m_Lage.m_Value > 2 ? m_Lage.m_Value - 2 : m_Lage.m_Value + 2);
            // The turn request is used up here; left standing, it would swap the lap back on the
            // next pass. The swap pairs 1 with 3 and 2 with 4.
            SetWendung(0);
            SetzeGesetzt(m_LageDesErstenBlattes, m_Lage.m_Value);
            SetzeGesetzt(m_Art, m_StossArt.m_Value);
            // Holes of an earlier pass go first, since BohreNeu at the end drills the full set
            // again.
            EntferneBohrungenAus(holz);
            m_BohrKoerper.RemoveAll();

            const BOOL bBenutzer = HatBenutzerStoesse();
            CPunkt x;
            holz.GetRichtungX(x);
            std::vector<CPunkt> bohrungen;
            CPunkt bohrrichtung;
            double dLaenge = 0.0;
            for (int i = 1; i <= GetStossAnzahl(); ++i)
            {
                CStossabstand& stoss = *GetStoss(i);
                // In the user's layout states 0 and 2 are cut and 1 and 3 skipped; in the
                // automatic one only state 0 goes on.
                if (bBenutzer ? stoss.IstAbgeschaltet()
                              : stoss.m_Zustand.m_Value != CStossabstand::kAutomatisch)
                    continue;
                // The cut lies at base distance plus user offset plus the joint offset common to
                // all places: 4.0 + 0.2 + 0.5 = 4.7.
                SetzeGesetzt(m_StossPosition, stoss.GetOrt() + m_Stossversatz.m_Value);
                if (!bBenutzer && !StossNoetig(i, dLaenge))
                {
                    SetzeGesetzt(stoss.m_Zustand, CStossabstand::kNichtNoetig);
                    continue;
                }
                CRefObjectArray<CFlaeche> flaechen(1);
                std::vector<CPunkt> punkte;
                if (!BildeSchnittflaechen(holz, flaechen, punkte, bohrrichtung))
                {
                    if (!bBenutzer)
                        SetzeGesetzt(stoss.m_Zustand, CStossabstand::kNichtNoetig);
                    continue;
                }
                const int nLage = m_LageDesErstenBlattes.m_Value;
                CMehrEbenenSchnitt schnitt(flaechen, nLage == 4 || nLage == 1);
                CRefObjectArray<CHolzMultiPlane> erste(1), zweite(1);
                // The body is fetched anew for each place, because the previous cut has replaced
                // it; each cut thus works on the pieces left by the ones before.
                CHolzMultiPlane* pKoerper = holz.GetKoerper();
                if (!pKoerper || !TeileKoerper(*pKoerper, schnitt, x, erste, zweite) ||
                    erste.GetSize() == 0 || zweite.GetSize() == 0)
                    continue;
                // Both passes hand the pieces over in the same order, so that the member keeps the
                // piece of the same side after each cut.
                for (int k = zweite.m_nBase; k <= zweite.GetUpperBound(); ++k)
                    erste.Add(zweite.GetAt(k));
                TransferKoerper(holz, erste);
                bGeschnitten = TRUE;
                // Hole points are collected only after a successful cut, so a place that could not
                // be split gets no holes.
                bohrungen.insert(bohrungen.end(), punkte.begin(), punkte.end());
            }
            if (m_Art.m_Value == kErstesVersetzt || m_Art.m_Value == kZweitesVersetzt)
            {
                // These kinds shift the purlin as a whole, so its bolt connections have to work on
                // their members again.
                VersetzeHolz(holz);
                for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
                    if (auto* pBolzen =
                            dynamic_cast<CBohrungsVerbindung*>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                        pBolzen->ModifyAlleHoelzer();
            }
            BohreNeu(holz, bohrungen, bohrrichtung);
        },
        _T(" CKoppelpfette_Stoss::ModifyKoerper(CHolz& Holz)"));
    // The flag lives outside the guarded block, so cuts made before a failure are still reported.
    return bGeschnitten;
}

void CKoppelpfette_Stoss::VerschiebeStoss(int i, double d)
{
    if (CStossabstand* pStoss = GetStoss(i))
    {
        // Moves add up: 0.2 and then 0.3 leave an offset of 0.5.
        SetzeGesetzt(pStoss->m_Versatz, pStoss->m_Versatz.m_Value + d);
        // The user bit is added without touching bit 0, so state 0 becomes 2 and 1 becomes 3: a
        // place without a joint stays without one when moved.
        SetzeGesetzt(pStoss->m_Zustand, pStoss->m_Zustand.m_Value | CStossabstand::kBitBenutzer);
    }
}

void CKoppelpfette_Stoss::RegisterWerte()
{
    CStossBearbeitung::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_KOPPELPFETTE_MAX_LAENGE, &m_MaxLaenge},
                                                  {IDS_KOPPELPFETTE_LAGE, &m_Lage},
                                                  {IDS_KOPPELPFETTE_STOSSART, &m_StossArt},
                                                  {IDS_KOPPELPFETTE_STOSSVERSATZ, &m_Stossversatz}};
    AddWerte(werte);
}

void CKoppelpfette_Stoss::SetzeZustand(int i, int nZustand)
{
    if (CStossabstand* pStoss = GetStoss(i))
        SetzeGesetzt(pStoss->m_Zustand, nZustand);
}

void CKoppelpfette_Stoss::SetzeAlleZurueck(int nZustand)
{
    for (int i = 1; i <= GetStossAnzahl(); ++i)
    {
        SetzeGesetzt(GetStoss(i)->m_Versatz, 0.0);
        // Passing state 0 removes the last user bit, and the next recomputation follows the
        // rafters again. States 2 and 3 would keep the layout the user's.
        SetzeGesetzt(GetStoss(i)->m_Zustand, nZustand);
    }
}

BOOL CKoppelpfette_Stoss::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_KIND_LAP_JOINTED_PURLIN) + " " +
           LoadLanguageString(IDS_KOPPELPFETTE_STUMPFER_STOSS);
    return 1;
}

CHolzMultiPlane* CKoppelpfette_Stoss::GetWahlkoerper(const CBearbeitetesHolz* pHolz) const
{
    m_pStossWahlkoerper = nullptr;
    SwallowExceptions(
        [&]
        {
            // The base measures its body at its joint distance, which each place takes in turn.
            auto& selbst = const_cast<CKoppelpfette_Stoss&>(*this);
            const Double position = m_StossPosition;
            CRefPointer<CHolzMultiPlane> pGesamt;
            for (int i = 1; i <= GetStossAnzahl(); ++i)
            {
                selbst.m_StossPosition = GetStoss(i)->m_Abstand;
                const CRefPointer<CHolzMultiPlane> pKoerper(CStossBearbeitung::GetWahlkoerper(pHolz));
                if (!pKoerper)
                    continue;
                if (!pGesamt)
                    pGesamt = pKoerper;
                else
                    pGesamt->AddFlaechenVon(*pKoerper);
            }
            selbst.m_StossPosition = position;
            m_pStossWahlkoerper = pGesamt;
        });
    // The joint keeps the reference to this body and drops it on the next call, so a caller must
    // not hold the bare pointer beyond that.
    return m_pStossWahlkoerper;
}

void CKoppelpfette_Stoss::ErzeugeWahlobjekte(CGraphObjArray& objekte)
{
    for (int i = 1; i <= GetStossAnzahl(); ++i)
        objekte.Add(new CWahlobject_CKoppelpfette_Stoss(*this, i));
}

CWahlobject_CKoppelpfette_Stoss::CWahlobject_CKoppelpfette_Stoss(CKoppelpfette_Stoss& stoss, int nStoss)
    : CGOFlaeche(kStift, kLayer), m_pStoss(&stoss), m_StossNummer(nStoss)
{
    const CStossabstand* pStoss = stoss.GetStoss(nStoss);
    const auto* pPfette = dynamic_cast<const CHolz*>(stoss.GetErstesHolz());
    if (!pStoss || !pPfette || !GetFlaeche())
        return;
    CPunkt tief, hoch, x, y, z;
    pPfette->HuellKoerper(tief, hoch);
    pPfette->GetRichtungen(x, y, z);
    // The marker follows the user offset but not the common joint offset, so it can sit beside the
    // actual cut.
    const CPunkt c = tief + pStoss->GetOrt() * x + (pPfette->GetBreite() / 2.0) * y;
    const CPunkt dx = kHalbeSeite * x, dy = kHalbeSeite * y;
    // Both outlines run round in the same direction. The diamond's corners are the midpoints of
    // the square's sides.
    const CPunkt raute[4] = {c + dy, c - dx, c - dy, c + dx};
    const CPunkt quadrat[4] = {c + dy + dx, c + dy - dx, c - dy - dx, c - dy + dx};
    GetFlaeche()->SetPunkteArray(pStoss->IstAbgeschaltet() ? raute : quadrat, 4, true, true, 0);
}

CStossabstand* CWahlobject_CKoppelpfette_Stoss::GetStoss() const
{
    // The place is looked up by number on each call. After a recomputation the same number can
    // stand for another rafter's place, or for none.
    return m_pStoss ? m_pStoss->GetStoss(m_StossNummer.m_Value) : nullptr;
}

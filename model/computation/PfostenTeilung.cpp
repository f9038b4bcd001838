/*
 * Lays the axis of a stud division along its wall or plane and spreads the stud positions on it.
 * Verteilen is the main path: it asks the base for the range, sets the two end positions, marks
 * whether each carries a stud, and then adds corner and cross-edge positions where the settings
 * call for them. The start and end flags work through the division points, and PasstZwischen reads
 * the same points, so an end without a stud leaves its room to others. The wall is not stored; it
 * is found through the carrier plane each time, so a division without a plane has none.
 */
#include "model/computation/PfostenTeilung.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TeilungsPunkt.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Gaupe.h"
#include "model/positions/Pfosten.h"
#include "model/timberframe/PfostenKonstruktion.h"
#include "model/walls/WandPlatten.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CPfostenTeilung, CTeilung, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kPfostenTeilungVersion = 2;
// The dormer's wall whose axis runs from its end point.
constexpr int kGaupenWandVomEnde = 4;
// The values the post division registers after the base's.
constexpr int kEigeneWerte = 6;

// Folds every value but 0 to 1, because SetzePfostenAnEnden compares with 1: a flag of -1 or 5
// would otherwise count as no stud.
int Flag(int n)
{
    return n != 0 ? 1 : 0;
}

// The plane is the framework of a dormer's front, the first the dormer sets up.
bool IstErstesGaupenFachwerk(const CTraegerFlaeche& flaeche)
{
    if (!flaeche.IstFachwerkFlaeche())
        return false;
    CWand* pWand = flaeche.GetWand();
    const auto* pGaupe = pWand ? dynamic_cast<const CGaupe*>(pWand->GetHausGrund()) : nullptr;
    return pGaupe && pGaupe->GetHausseite(1) == pWand;
}

// Whether the neighbour blocks: it has no division point, or its point carries a member.
bool TraegtHolz(const CTeilungsPosition& nachbar)
{
    const CTeilungsPunkt* pPunkt = nachbar.GetTeilungsPunkt();
    return !pPunkt || pPunkt->IstMitHolz();
}
} // namespace

CPfostenTeilung::CPfostenTeilung()
{
    InitWerte();
}

// Gives the division's own values a set default. The constructors that call it do so before they
// choose their end studs, since it would reset the flags to 0.
void CPfostenTeilung::InitWerte()
{
    SetzeGesetzt(m_AnfangsPfosten, 0);
    SetzeGesetzt(m_EndPfosten, 0);
    SetzeGesetzt(m_DritterWert, 0);
    SetzeGesetzt(m_WandEndeMethode, 0);
    SetzeGesetzt(m_WandEndeAbstand, 0.0);
}

CPfostenTeilung::CPfostenTeilung(CWand* /*pWand*/, BOOL bSpeichern)
{
    SetMuster(CRefPointer<CPfosten>(new CPfosten(TRUE)));
    InitWerte();
    SetAnfangsPfosten(1);
    // As a post division, not inside the base's constructor.
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CPfostenTeilung::CPfostenTeilung(CPfostenTeilung& andere, BOOL bSpeichern) : CTeilung(andere)
{
    KopiereWerte(andere);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

// The base gets FALSE and the store call stands last, so the division enters the store only once
// its flags and axis are laid.
CPfostenTeilung::CPfostenTeilung(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, double dAbstand, int nArt)
    : CTeilung(pMuster, pFlaeche, dAbstand, nArt, FALSE)
{
    InitWerte();
    // The first framework of a dormer's front gets a stud at both ends. Other divisions get one at
    // the start only, and none at either end when IstBauvorhabenArt2 holds.
    if (pFlaeche && IstErstesGaupenFachwerk(*pFlaeche))
    {
        SetAnfangsPfosten(1);
        SetEndPfosten(1);
    }
    else
    {
        SetAnfangsPfosten(IstBauvorhabenArt2() ? 0 : 1);
        SetEndPfosten(0);
    }
    if (pFlaeche)
        SetzeAchseAusTraegerFlaeche();
    AddToDataBase(FALSE);
}

CPfostenTeilung& CPfostenTeilung::operator=(const CPfostenTeilung& andere)
{
    if (this != &andere)
    {
        CTeilung::operator=(andere);
        KopiereWerte(andere);
    }
    return *this;
}

// Carries over all five own values, the wall-end method and distance included;
// UebernimmEinstellungen takes only the first three.
void CPfostenTeilung::KopiereWerte(const CPfostenTeilung& andere)
{
    m_AnfangsPfosten = andere.m_AnfangsPfosten;
    m_EndPfosten = andere.m_EndPfosten;
    m_DritterWert = andere.m_DritterWert;
    m_WandEndeMethode = andere.m_WandEndeMethode;
    m_WandEndeAbstand = andere.m_WandEndeAbstand;
}

void CPfostenTeilung::Serialize(CArchive& ar)
{
    CTeilung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kPfostenTeilungVersion, 1);
    // Version 1 holds none of these values, so the two end flags are set to 0. The wall-end method
    // and distance are not in the archive in either version; a division made by the default
    // constructor keeps its 0 and 0.0.
    if (wVersion >= 2)
        SerializeItems(ar, m_AnfangsPfosten, m_EndPfosten, m_DritterWert);
    else
    {
        SetzeGesetzt(m_AnfangsPfosten, 0);
        SetzeGesetzt(m_EndPfosten, 0);
    }
}

void CPfostenTeilung::RegisterWerte()
{
    CTeilung::RegisterWerte();
    // The six entries are the number that GetWertAnzahl adds to the base's count, so a new entry
    // here needs kEigeneWerte raised with it.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_TEILUNG_TYP, &GetArtWert()},        {IDS_PFOSTEN_ABSTAND, &GetAbstandWert()},
        {IDS_PFOSTEN_SPERRE, &GetModusWert()},   {IDS_PFOSTEN_ANFANGSPFOSTEN, &m_AnfangsPfosten},
        {IDS_PFOSTEN_ENDPFOSTEN, &m_EndPfosten}, {IDS_PFOSTEN_DRITTER_WERT, &m_DritterWert}};
    AddWerte(werte);
}

int CPfostenTeilung::GetWertAnzahl() const
{
    return CTeilung::GetWertAnzahl() + kEigeneWerte;
}

// ----- Wall and plane

CWand* CPfostenTeilung::GetWand() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    return pFlaeche ? pFlaeche->GetWand() : nullptr;
}

CGeschoss* CPfostenTeilung::GetGeschoss() const
{
    const CWand* pWand = GetWand();
    return pWand ? pWand->GetGeschoss() : nullptr;
}

void CPfostenTeilung::SetTraegerFlaeche(CTraegerFlaeche* pFlaeche)
{
    // The wall or the strut trestle laid the axis; binding the plane leaves it.
    const CPunkt ursprung = GetUrsprung();
    // Both points are held as copies, not references, so the old axis survives whatever the base
    // call does to it.
    const CPunkt richtung = GetRichtung();
    CTeilung::SetTraegerFlaeche(pFlaeche);
    SetUrsprung(ursprung);
    SetRichtung(richtung);
}

void CPfostenTeilung::SetzeAchseAusTraegerFlaeche()
{
    if (CWand* pWand = GetWand())
    {
        SetAchseVonWand(*pWand);
        return;
    }
    CTeilung::SetzeAchseAusTraegerFlaeche();
}

void CPfostenTeilung::SetAchseVonWand(CWand& wand)
{
    const CPunkt anfang = wand.GetStartPunkt();
    const CPunkt ende = wand.GetEndPunkt();
    const auto* pGaupe = dynamic_cast<const CGaupe*>(wand.GetHausGrund());
    const bool bVomEnde = pGaupe && pGaupe->GetHausseite(kGaupenWandVomEnde) == &wand;
    // Only the origin moves for that dormer wall; the direction still points from start to end.
    // With a wall from x = 0 to x = 5 the origin is 5 and the wall's start lies at coordinate -5.
    SetUrsprung(bVomEnde ? ende : anfang);
    CPunkt richtung = ende - anfang;
    // At length 1 the coordinates along the axis are true distances.
    richtung.Normiere();
    richtung.SetPosition(FALSE);
    SetRichtung(richtung);
}

void CPfostenTeilung::SammleWandPlatten(std::vector<CWandPlatten*>& platten) const
{
    const CWand* pWand = GetWand();
    if (!pWand)
        return;
    // Walks the plates of the whole store and appends the matches; what the caller's list already
    // holds stays in it.
    CTypIter<CWandPlatten> iter;
    for (CWandPlatten* pPlatten = iter.GetNext(); pPlatten; pPlatten = iter.GetNext())
        if (pPlatten->GetWand() == pWand)
            platten.push_back(pPlatten);
}

// ----- Values

void CPfostenTeilung::SetAnfangsPfosten(int nFlag)
{
    SetzeGesetzt(m_AnfangsPfosten, Flag(nFlag));
}

void CPfostenTeilung::SetEndPfosten(int nFlag)
{
    SetzeGesetzt(m_EndPfosten, Flag(nFlag));
}

void CPfostenTeilung::SetWandEndeVorgabe(int nMethode, double dAbstand)
{
    SetzeGesetzt(m_WandEndeMethode, nMethode);
    SetzeGesetzt(m_WandEndeAbstand, dAbstand);
}

void CPfostenTeilung::GetWandEndeVorgabe(int& nMethode, double& dAbstand) const
{
    nMethode = m_WandEndeMethode.m_Value;
    dAbstand = m_WandEndeAbstand.m_Value;
}

void CPfostenTeilung::UebernehmeKonstruktion(const CPfostenKonstruktion& vorgabe)
{
    CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        ThrowNullPointer();
    if (vorgabe.m_pQuerschnitt)
        pMuster->SetDimension(Dimension::New(vorgabe.m_pQuerschnitt));
    double dStaerke = vorgabe.m_dStaerke;
    // A null thickness stands for the wall's supporting layer: 0 on a layer of 0.12 gives 0.12,
    // while 0.08 stays 0.08. Without a wall the null value is passed on as it is.
    if (CWand* pWand = GetWand(); pWand && CParameter::IsNull(dStaerke))
        dStaerke = pWand->GetTragschichtDicke();
    pMuster->SetStaerke(dStaerke);
    SetAbstand(vorgabe.m_dAbstand);
    SetArt(vorgabe.m_nArt);
    SetWandEndeVorgabe(vorgabe.m_nWandEndeMethode, vorgabe.m_dWandEndeAbstand);
    // The same value goes into the division and its pattern, so that the two agree.
    SetzeGesetzt(m_DritterWert, vorgabe.m_nAnschluss);
    SetzeGesetzt(pMuster->m_ZusatzTyp, vorgabe.m_nAnschluss);
}

// ----- Distribution

void CPfostenTeilung::KopiereMuster(CRefPointer<CHolzMuster>& muster) const
{
    const auto* pEigenes = dynamic_cast<const CPfosten*>(GetMuster());
    // Each call makes a new pattern, so a change to one stud's pattern does not reach the
    // division's. If the division's own pattern is not a post, a default post takes its place.
    muster = pEigenes ? new CPfosten(pEigenes, TRUE) : new CPfosten(TRUE);
}

void CPfostenTeilung::UebernimmEinstellungen(const CTeilung* pQuelle, BOOL bOhneMuster)
{
    CTeilung::UebernimmEinstellungen(pQuelle, bOhneMuster);
    // A source of another division kind hands over only what the base takes; the end flags here
    // then stay as they were.
    const auto* pPfosten = dynamic_cast<const CPfostenTeilung*>(pQuelle);
    if (!pPfosten)
        return;
    m_AnfangsPfosten = pPfosten->m_AnfangsPfosten;
    m_EndPfosten = pPfosten->m_EndPfosten;
    m_DritterWert = pPfosten->m_DritterWert;
}

BOOL CPfostenTeilung::Verteilen(CGesbeFla& set)
{
    // A mode other than 0 locks the division: nothing is set and FALSE is returned, as it is when
    // no range can be found.
    if (GetModus() != 0)
        return FALSE;
    double dMin = 0.0;
    double dMax = 0.0;
    BOOL bAnfangAufLager = FALSE;
    BOOL bEndeAufLager = FALSE;
    if (!GetBereich(dMin, dMax, bAnfangAufLager, bEndeAufLager, set))
        return FALSE;
    CTeilungsPosition* pAnfang = SetzeAnfang(dMin, bAnfangAufLager);
    CTeilungsPosition* pEnde = SetzeEnde(dMax, bEndeAufLager);
    // Needs both end positions set first, as the flags are written to their division points.
    SetzePfostenAnEnden(pAnfang, pEnde);
    if (GetArt() == CTeilungsPunkt::kHalbesFeld)
        SetzeEckPositionen(dMin, dMax, set);
    if (GetOptionen().m_Kanten.m_Value != 0)
        SetzeQuerkantenPositionen(set);
    return TRUE;
}

void CPfostenTeilung::SetzePfostenAnEnden(CTeilungsPosition* pAnfang, CTeilungsPosition* pEnde) const
{
    // With flags 1 and 0 the start point carries a stud and the end point stays as a place without
    // one. A missing position or one without a division point is passed over.
    if (CTeilungsPunkt* pPunkt = pAnfang ? pAnfang->GetTeilungsPunkt() : nullptr)
        pPunkt->SetMitHolz(GetAnfangsPfosten() == 1);
    if (CTeilungsPunkt* pPunkt = pEnde ? pEnde->GetTeilungsPunkt() : nullptr)
        pPunkt->SetMitHolz(GetEndPfosten() == 1);
}

BOOL CPfostenTeilung::PasstZwischen(const CTeilungsPosition* pVorher, const CTeilungsPosition* pNachher,
                                    double v, double w) const
{
    const auto blockiert = [](const CTeilungsPosition* pNachbar)
    { return pNachbar && TraegtHolz(*pNachbar) ? pNachbar : nullptr; };
    // A neighbour that carries no member is handed to the base as null, as if there were none, so
    // a stud may stand closer to it than to a real one.
    return CTeilung::PasstZwischen(blockiert(pVorher), blockiert(pNachher), v, w);
}

void CPfostenTeilung::Aktualisieren(DWORD dwFlags)
{
    CTraegerFlaeche* pFlaeche = GetAktuelleTraegerFlaeche(GetTraegerFlaeche());
    if (!pFlaeche)
        return;
    // The current plane is bound even when nothing is recomputed. The call keeps the axis, so a
    // changed wall needs its axis laid separately.
    SetTraegerFlaeche(pFlaeche);
    // Recomputation is marked if the caller sets the post flag or the plane's state is not 0; one
    // of the two is enough.
    if ((dwFlags & kAktualisierenPfosten) == 0 && pFlaeche->GetZustand() == 0)
        return;
    MarkiereZurBerechnung();
}

CPfostenTeilung* FindePfostenTeilung(const CTraegerFlaeche& flaeche)
{
    const CKennungsObject* pKennung = flaeche.GetKennungsObjekt();
    CTypIter<CPfostenTeilung> iter;
    for (CPfostenTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
    {
        const CTraegerFlaeche* pEigene = pTeilung->GetTraegerFlaeche();
        // Matches the plane itself or another plane of the same identity object. The null test
        // keeps two planes without such an object from counting as the same; the first match in
        // the iterator's order wins.
        if (pEigene == &flaeche || (pKennung && pEigene && pEigene->GetKennungsObjekt() == pKennung))
            return pTeilung;
    }
    return nullptr;
}

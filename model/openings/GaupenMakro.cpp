/*
 * Writes a dormer's measures to a macro body and reads them back onto a dormer that may sit on
 * another roof. Heights go into the body relative to the roof height at the profile position, and
 * the reader adds the height of its own roof there. LiesGaupenMakroDatei drives the reading
 * through CGaupenMakro, which hands the archive to CGaupe and keeps the reference height. The
 * fields carry no names, so SaveMakro and LoadMakro must keep the same order.
 */
#include "model/openings/GaupenMakro.h"

#include "core/SwallowExceptions.h"
#include "model/openings/Gaupe.h"
#include "sprache/common/ids/GaupenIds.h"
#include "values/ValueArchive.h"

#include <map>

namespace
{
// SaveMakro writes this first and LoadMakro accepts 1 up to it. A changed field order needs a
// higher number and a matching branch in LoadMakro.
constexpr WORD kKoerperVersion = 7;
// The file versions by which the body's typed values are read: whole objects from version 6 on,
// the bare form with its flag word before.
constexpr LONG kObjektVersion = 170000;
constexpr LONG kAltVersion = 165200;

bool IsDreieckOderOchsenauge(int nArt)
{
    return nArt == CGaupe::kDreieck || nArt == CGaupe::kOchsenauge;
}

void SetzeEingegeben(CBasisWert& wert)
{
    wert.m_Status = CBasisWert::kEntered;
    wert.m_Changed = true;
}

// A height as the body holds it, relative to the roof height h.
Double Relativ(const Double& wert, double h, LONG nStatus)
{
    Double relativ(wert.m_Value - h);
    relativ.m_Status = nStatus;
    relativ.m_Changed = true;
    return relativ;
}

void Leeren(Double& wert)
{
    wert.m_Value = 0.0;
    wert.m_Status = CBasisWert::kUnset;
}
} // namespace

UINT CGaupenMakro::GetFilter(int nArt)
{
    static const std::map<int, UINT> filter = {
        {CGaupe::kSchlepp, IDS_TYPE_GAUPE_SCHLEPP},    {CGaupe::kTrapez, IDS_TYPE_GAUPE_TRAPEZ},
        {CGaupe::kDreieck, IDS_TYPE_GAUPE_DREIECK},    {CGaupe::kGiebel, IDS_TYPE_GAUPE_GIEBEL},
        {CGaupe::kWalm, IDS_TYPE_GAUPE_WALM},          {CGaupe::kRund, IDS_TYPE_GAUPE_RUND},
        {CGaupe::kOchsenauge, IDS_TYPE_GAUPE_OCHSENAUGE}, {CGaupe::kFledermaus, IDS_TYPE_GAUPE_FLEDERMAUS}};
    const auto it = filter.find(nArt);
    return it == filter.end() ? IDS_TYPE_GAUPEN : it->second;
}

void CGaupenMakro::SaveMakro(CArchive& ar)
{
    m_pGaupe->SaveMakro(ar);
}

void CGaupenMakro::LoadMakro(CArchive& ar)
{
    m_pGaupe->LoadMakro(ar, &m_dBezugshoehe);
}

BOOL LiesGaupenMakroDatei(const CString& strPfad, CGaupe& gaupe, double& dBezugshoehe)
{
    CRefPointer<CGaupenMakro> pDatei(new CGaupenMakro(gaupe));
    const int typen[] = {CMakro::kGaupenDatei};
    // The factory hands out the object pDatei already holds, so its reference height can still be
    // asked after reading.
    const CRefPointer<CMakro> pGelesen =
        LeseMakroDatei(strPfad, typen, [&](int) -> CMakro* { return pDatei; });
    // On failure dBezugshoehe keeps the caller's value.
    if (!pGelesen)
        return FALSE;
    dBezugshoehe = pDatei->GetBezugshoehe();
    return TRUE;
}

// The kind decides which member holds the position, so m_Art must be valid before this is called.
Double& CGaupe::GetProfilpositionWert()
{
    return IsDreieckOderOchsenauge(m_Art.m_Value) ? m_DreieckAbstand : m_Versatz;
}

double CGaupe::GetProfilposition() const
{
    return IsDreieckOderOchsenauge(m_Art.m_Value) ? m_DreieckAbstand.m_Value : m_Versatz.m_Value;
}

// The order is that of the file: LoadMakro reads the heights through this list, while SaveMakro
// writes them one by one. A change here needs the same change there.
std::array<Double*, 7> CGaupe::GetHoehenListe()
{
    return {&m_WalmFussHoehe, &m_Hoehenversatz, &m_Hoehe, &m_FrontHoehe, &m_Holzwerte[kSchwelleLage],
            &m_Holzwerte[kFensterOben], &m_FirstHoehe};
}

// Works on copies wherever a status or value has to differ in the file, so the dormer itself stays
// as it is.
void CGaupe::SaveMakro(CArchive& ar) const
{
    const int nArt = m_Art.m_Value;
    const Double leer;
    ar << kKoerperVersion << m_WandAbstandVorne << m_WandAbstandLinks << m_WandAbstandRechts;
    ar << m_Aufbau[0] << m_Aufbau[1] << m_Aufbau[2];
    ar << m_Holzrahmen << m_WandVorne << m_WandLinks << m_WandRechts << m_WandBacke << m_WandFenster;
    // The two empty values keep the places that LoadMakro reads as ersterFrei and zweiterFrei.
    ar << m_Art << m_SeitenMass[0] << m_SeitenMass[1] << m_SeitenMass[2] << leer << leer;
    ar << m_Breite << m_Breite2 << m_EbenenMass[1] << m_Dachstaerke << m_EbenenMass[0] << m_TrapezLaenge;
    ar << m_Trapezwinkel << m_FluegelMass[0] << m_FluegelMass[1];
    for (const Double& wert : m_FluegelGruppe)
        ar << wert;
    ar << m_Seitenwinkel << m_FluegelSchalter << m_Stich << m_Walmwinkel << m_WalmLaenge;
    // The member values without the bottom plate's place and the window's top, which are heights.
    for (int i = 0; i < kAnzahlHolzwerte; ++i)
        if (i != kSchwelleLage && i != kFensterOben)
            ar << m_Holzwerte[i];
    ar << m_FestSparren[0] << m_SeitenAbstand << m_Flankenhoelzer;
    Double laengs(m_Abstand);
    SetzeEingegeben(laengs);
    ar << laengs;
    const bool bDreieck = IsDreieckOderOchsenauge(nArt);
    Double dreieck(m_DreieckAbstand), versatz(m_Versatz);
    SetzeEingegeben(dreieck);
    SetzeEingegeben(versatz);
    // Just one of the two positions carries a value, the one GetProfilposition picks for this
    // kind; the other is written empty to keep its place.
    ar << (bDreieck ? dreieck : leer) << (bDreieck ? leer : versatz);
    Winkel neigung(m_Neigung);
    SetzeEingegeben(neigung);
    ar << (nArt == kRund ? Winkel() : neigung);

    // With a roof height of 5.0 here, a height of 7.2 is stored as 2.2; read on a roof that is 3.0
    // high at its position, it becomes 5.2.
    const double q = GetProfilposition();
    const double h = GetDachHoeheAn(q);
    ar << h;
    Double walm(m_WalmFussHoehe);
    // An unset value stays unset, since subtracting the roof height would turn it into a real
    // measure.
    if (!walm.IsUnset())
        walm = Relativ(walm, h, nArt == kWalm ? CBasisWert::kEntered : CBasisWert::kSet);
    ar << walm;
    ar << (bDreieck ? leer : Relativ(m_Hoehenversatz, h, CBasisWert::kEntered));
    const bool bMitHoehe = nArt == kGiebel || nArt == kWalm || nArt == kRund;
    ar << (bMitHoehe ? Relativ(m_Hoehe, h, CBasisWert::kEntered) : leer);
    const auto relativWennEingegeben = [&](const Double& wert, bool bEingegeben)
    { return bEingegeben ? Relativ(wert, h, CBasisWert::kEntered) : wert; };
    ar << relativWennEingegeben(m_FrontHoehe, m_FrontHoehe.m_Status == CBasisWert::kEntered)
       << relativWennEingegeben(m_Holzwerte[kSchwelleLage], m_Holzwerte[kSchwelleLage].m_Status == CBasisWert::kEntered)
       << relativWennEingegeben(m_Holzwerte[kFensterOben], m_Holzwerte[kFensterOben].m_Status == CBasisWert::kEntered)
       << relativWennEingegeben(m_FirstHoehe, m_FirstHoehe.m_Status == CBasisWert::kEntered ||
                                                  m_FirstVersatz.m_Status == CBasisWert::kEntered);
    // A distance, hence relative to the profile position and not to the roof height: 4.0 at
    // position 1.5 is stored as 2.5.
    ar << (m_FirstAbstand.IsUnset() ? m_FirstAbstand : Relativ(m_FirstAbstand, q, CBasisWert::kEntered));
}

void CGaupe::LoadMakro(CArchive& ar, double* pBezugshoehe)
{
    m_bNeuBerechnen = TRUE;
    WORD wVersion = 0;
    ar >> wVersion;
    // An unknown layout cannot be skipped field by field, so it is refused before any measure is
    // read.
    if (wVersion < 1 || wVersion > kKoerperVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // The values are read in the body's own form; the project's form comes back after the body.
    const CMakroLeseVersion lesen(TRUE, wVersion > 5 ? kObjektVersion : kAltVersion);
    if (wVersion >= 7)
        ar >> m_WandAbstandVorne >> m_WandAbstandLinks >> m_WandAbstandRechts;
    if (wVersion >= 5)
        ar >> m_Aufbau[0] >> m_Aufbau[1] >> m_Aufbau[2];
    if (wVersion >= 4)
        ar >> m_Holzrahmen >> m_WandVorne >> m_WandLinks >> m_WandRechts >> m_WandBacke >> m_WandFenster;
    else
    {
        // Bodies before the walls' switches make every wall, none of timber frame.
        m_Holzrahmen = Int(0);
        for (Int* pSchalter : {&m_WandVorne, &m_WandLinks, &m_WandRechts, &m_WandBacke, &m_WandFenster})
            *pSchalter = Int(1);
    }
    ar >> m_Art;
    const int nArt = m_Art.m_Value;
    // Checked before the kind is used to choose the profile position and, in the first version,
    // the overhangs.
    if (nArt < kSchlepp || nArt > kOchsenauge)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // Version 1 has no overhangs here; they are filled from the spare values at the end.
    if (wVersion >= 2)
        ar >> m_SeitenMass[0] >> m_SeitenMass[1] >> m_SeitenMass[2];
    Double ersterFrei, zweiterFrei;
    ar >> ersterFrei >> zweiterFrei;
    ar >> m_Breite >> m_Breite2 >> m_EbenenMass[1] >> m_Dachstaerke >> m_EbenenMass[0] >> m_TrapezLaenge;
    ar >> m_Trapezwinkel >> m_FluegelMass[0] >> m_FluegelMass[1];
    for (Double& wert : m_FluegelGruppe)
        ar >> wert;
    ar >> m_Seitenwinkel >> m_FluegelSchalter >> m_Stich >> m_Walmwinkel >> m_WalmLaenge;
    for (int i = 0; i < kAnzahlHolzwerte; ++i)
        if (i != kSchwelleLage && i != kFensterOben)
            ar >> m_Holzwerte[i];
    ar >> m_FestSparren[0] >> m_SeitenAbstand >> m_Flankenhoelzer;
    ar >> m_Abstand >> m_DreieckAbstand >> m_Versatz;
    if (wVersion >= 6)
        ar >> m_Neigung;
    else
    {
        // Before version 6 the pitch is a bare number in radians.
        double dRadiant = 0.0;
        ar >> dRadiant;
        m_Neigung.SetRadians(dRadiant);
    }
    m_Neigung.m_Status = CBasisWert::kEntered;
    if (wVersion >= 4)
    {
        // Read only to move past it; the height that counts is that of this dormer's own roof.
        double dGeschrieben = 0.0;
        ar >> dGeschrieben;
    }
    // Possible only now: the position depends on the kind and on both distances read above.
    const double q = GetProfilposition();
    const double h = GetDachHoeheAn(q);
    if (pBezugshoehe)
        *pBezugshoehe = h;
    for (Double* pHoehe : GetHoehenListe())
    {
        ar >> *pHoehe;
        // An unset height gets no roof height added, so it stays empty.
        if (!pHoehe->IsUnset())
            pHoehe->m_Value += h;
    }
    // The body marks this height as entered for these kinds; on the dormer it counts as merely
    // set.
    if (!m_Hoehe.IsUnset() && (nArt == kGiebel || nArt == kWalm))
        m_Hoehe.m_Status = CBasisWert::kSet;
    m_Hoehenversatz.m_Status = CBasisWert::kEntered;
    ar >> m_FirstAbstand;
    if (!m_FirstAbstand.IsUnset())
        m_FirstAbstand.m_Value += q;
    // These offsets are not in the body and would otherwise remain from the dormer's former state.
    // A ridge given by its offset is not lost, because SaveMakro then writes the ridge height as
    // entered.
    Leeren(m_DreieckVersatz);
    Leeren(m_FirstVersatz);
    Leeren(m_FrontVersatz);
    if (wVersion != 1)
        return;
    // The first bodies kept the overhangs in the two spare values, by kind.
    for (Double& ueberstand : m_SeitenMass)
    {
        // Zero first, so that sides the kind does not name below, and all three of the ox-eye,
        // have no overhang.
        ueberstand = Double(0.0);
        ueberstand.m_Status = CBasisWert::kSet;
    }
    switch (nArt)
    {
    case kSchlepp:
    case kTrapez:
    case kFledermaus:
        m_SeitenMass[0] = ersterFrei;
        break;
    // With spare values 0.5 and 0.3, sides 1 and 2 get 0.5 and side 0 gets 0.3.
    case kGiebel:
    case kWalm:
        m_SeitenMass[1] = ersterFrei;
        m_SeitenMass[2] = ersterFrei;
        m_SeitenMass[0] = zweiterFrei;
        break;
    case kDreieck:
    case kRund:
        m_SeitenMass[0] = zweiterFrei;
        break;
    default:
        break;
    }
}

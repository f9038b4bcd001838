// The roof window as an object: its making (on a plane, from a skylight macro, from an old
// window), its stored form, its values and the remembering of them across a dialog.
#include "model/openings/DachFenster.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "model/openings/FensterMakro.h"
#include "model/services/SchichtDachDienste.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/DachFensterIds.h"
#include "values/ValueArchive.h"

// VERSIONABLE_SCHEMA keeps MFC from refusing an object stored under another schema number. Which
// fields are read is decided by the version word in Serialize, not by this schema.
IMPLEMENT_SERIAL(CDachFenster, CBaseFenster, VERSIONABLE_SCHEMA | 2)

namespace
{
// The highest version word accepted, above the kVersion that is written. A new field needs a new
// version number and a branch of its own in Serialize.
constexpr WORD kDachFensterHoechsteVersion = 5;

// Turns a pattern pointer into a reference and a missing pattern into the null-pointer error, so
// the callers below can work on the result without testing it.
template <class T> T& MusterVon(T* pMuster)
{
    if (!pMuster)
        ThrowNullPointer();
    return *pMuster;
}

// A pair differs when exactly one of the two is set, or both are and their numbers differ.
bool Geaendert(const Double& jetzt, const Double& vorher)
{
    // The state is compared first: a value just entered or just cleared counts as changed,
    // whatever number lies under the unset one.
    if (jetzt.IsUnset() != vorher.IsUnset())
        return true;
    // The numbers are compared exactly, without GeoEps, so 1.2 against 1.2001 is a change. Two
    // unset values are equal even if their numbers differ.
    return !jetzt.IsUnset() && jetzt.m_Value != vorher.m_Value;
}

// The fields of the opening defaults record, numbered from 1 as the settings show them.
double Vorgabe(const CAuswechslungsWerte& werte, int nFeld)
{
    // The record itself counts from 0: field 5 is read with GetWert(4). Field numbers passed in
    // must therefore be 1 or more.
    return werte.GetWert(nFeld - 1);
}
} // namespace

CDachFenster::CDachFenster(CTraegerFlaeche* pTraegerFlaeche) : CBaseFenster(pTraegerFlaeche, TRUE)
{
    InitFenster(FALSE);
}

// The base constructor has already put a new opening with its own patterns on the old window's
// plane. Those patterns have to leave the store before the old window's are taken over, or they
// would stay behind there beside them.
CDachFenster::CDachFenster(CFenster& alt) : CBaseFenster(alt.GetTraegerFlaeche(), TRUE)
{
    // The patterns the opening made for itself give way to the old window's.
    for (CHolzMuster* pEigenes : std::initializer_list<CHolzMuster*>{
             GetWechselUnten(), GetWechselOben(), GetFuellholzLinks(), GetFuellholzRechts()})
        if (pEigenes && pEigenes->IsInDataBase())
            pEigenes->RemoveFromDataBase();
    Uebernehmen(alt);
    UebernehmeFensterWerte(alt);
    SetLayer(alt.GetLayer());
    SetStift(alt.GetStift());
    // Marked last, so that the old window is untouched as converted if one of the steps above
    // throws.
    alt.SetKonvertiert();
}

CRefPointer<CDachFenster> CDachFenster::ErzeugeAusMakro(double dPosition, const CFensterMakro& makro,
                                                        CTraegerFlaeche* pTraegerFlaeche)
{
    // Held by a counted pointer from the start, because the missing-pattern error further down can
    // leave the function before the window is returned.
    const CRefPointer<CDachFenster> pFenster(new CDachFenster(pTraegerFlaeche));
    CDachFenster& fenster = *pFenster;
    CStoerung& stoerung = *fenster.GetStoerung();
    Double breite;
    makro.GetMasse(breite, fenster.m_Laenge, fenster.m_ObereHoehe);
    // Only the number is carried over into a fresh Double; the state that the macro gave its value
    // is dropped. Length and upper height below are treated the same way.
    stoerung.m_Breite = Double(breite.m_Value);
    fenster.m_Laenge = Double(fenster.m_Laenge.m_Value);
    fenster.m_ObereHoehe = Double(fenster.m_ObereHoehe.m_Value);
    stoerung.m_X = Double(dPosition);
    fenster.m_UntererLattenabstand.m_Value = makro.GetUntererLattenabstand();
    // The state matters as much as the number: GetObereHoehe aligns the window to the lathing only
    // while this value is in the entered state.
    fenster.m_UntererLattenabstand.m_Status = CBasisWert::kEntered;

    CAuswechslungsWerte werte;
    if (const CGlobalSettings* pEinstellungen = GetGlobalSettings())
        pEinstellungen->GetDachfenstermakro(werte);
    // Set before the first cross-section is given, since the lambda below copies the assignment
    // into each pattern it handles.
    fenster.m_Zuordnung = Int(static_cast<int>(Vorgabe(werte, 19)));
    const auto querschnitt = [&](CHolzMuster& muster, int nBreite, int nStaerke)
    {
        muster.SetQuerschnitt(Vorgabe(werte, nBreite), Vorgabe(werte, nStaerke));
        if (!fenster.m_Zuordnung.IsUnset())
            muster.m_ZusatzTyp = fenster.m_Zuordnung;
    };
    querschnitt(MusterVon(fenster.GetWechselOben()), 5, 6);
    querschnitt(MusterVon(fenster.GetWechselUnten()), 5, 6);
    fenster.m_WechselAbstandOben = Double(Vorgabe(werte, 7));
    fenster.m_ZugabeOben = Double(Vorgabe(werte, 8));
    fenster.m_WechselAbstandUnten = Double(Vorgabe(werte, 3));
    fenster.m_ZugabeUnten = Double(Vorgabe(werte, 4));
    // Has to follow the sizes, the position, the clearances and the allowances, all of which the
    // computation reads. The choices set after it have no part in the obstruction's point or size.
    fenster.BerechneStoerung();
    querschnitt(MusterVon(fenster.GetFuellholzLinks()), 11, 12);
    querschnitt(MusterVon(fenster.GetFuellholzRechts()), 11, 12);
    fenster.m_AuswechslungsModus = Int(0);
    fenster.m_SeitenholzWahl = Int(static_cast<int>(Vorgabe(werte, 15)));
    fenster.m_SeitenholzParameter = Int(static_cast<int>(Vorgabe(werte, 14)));
    fenster.m_FuellholzWahl = Int(static_cast<int>(Vorgabe(werte, 10)));
    fenster.m_FuellholzAbstandLinks = Double(Vorgabe(werte, 13));
    fenster.m_FuellholzAbstandRechts = Double(Vorgabe(werte, 13));
    fenster.m_Zuordnung = Int(static_cast<int>(Vorgabe(werte, 19)));
    return pFenster;
}

void CDachFenster::Serialize(CArchive& ar)
{
    CBaseFenster::Serialize(ar);
    // The order of the four items is the stored format and must stay as it is. When a version 1
    // object is read, they keep the state the constructor gave them.
    if (SerializeVersion(ar, kVersion, kDachFensterHoechsteVersion, 1) >= 2)
        SerializeItems(ar, m_ZugabeUnten, m_ZugabeOben, m_UntererLattenabstand, m_ObereHoehe);
}

void CDachFenster::CreateValueMap()
{
    CBaseFenster::CreateValueMap();
}

void CDachFenster::RegisterWerte()
{
    CBaseFenster::RegisterWerte();
    CStoerung& stoerung = *GetStoerung();
    // The table holds pointers to the live values: position and width sit in the obstruction, the
    // others in the window itself.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_DACHFENSTER_POSITION, &stoerung.m_X},
        {IDV_DACHFENSTER_OBERE_HOEHE, &m_ObereHoehe},
        {IDV_DACHFENSTER_BREITE, &stoerung.m_Breite},
        {IDV_DACHFENSTER_LATTENABSTAND, &m_UntererLattenabstand},
        {IDV_SEITENHOLZ_WAHL, &m_SeitenholzWahl},
        {IDV_SEITENHOLZ_BREITE, &m_SeitenholzBreiteLinks},
        {IDV_SEITENHOLZ_STAERKE, &m_SeitenholzStaerkeLinks},
        {IDV_SEITEN_ABSTAND, &m_SeitenAbstandLinks},
        {IDV_SEITENHOLZ_PARAMETER, &m_SeitenholzParameter},
        {IDV_DACHFENSTER_ZUGABE_UNTEN, &m_ZugabeUnten},
        {IDV_DACHFENSTER_ZUGABE_OBEN, &m_ZugabeOben},
    };
    AddWerte(werte);
    // The obstruction's values belong to the window's dialog.
    stoerung.m_X.m_Owner = this;
    stoerung.m_Breite.m_Owner = this;
}

// Takes copies of exactly the five values that PruefeAenderung compares. A value added to one of
// the two methods has to be added to the other.
void CDachFenster::MerkeWerte()
{
    m_GemerkterLattenabstand = m_UntererLattenabstand;
    m_GemerkteObereHoehe = m_ObereHoehe;
    const CStoerung& stoerung = *GetStoerung();
    m_GemerkteStoerung.m_X = stoerung.m_X;
    m_GemerkteStoerung.m_Hoehe = stoerung.m_Hoehe;
    m_GemerkteStoerung.m_Breite = stoerung.m_Breite;
}

BOOL CDachFenster::PruefeAenderung()
{
    const CStoerung& stoerung = *GetStoerung();
    const bool bGeaendert = Geaendert(m_UntererLattenabstand, m_GemerkterLattenabstand) ||
                            Geaendert(m_ObereHoehe, m_GemerkteObereHoehe) ||
                            Geaendert(stoerung.m_X, m_GemerkteStoerung.m_X) ||
                            Geaendert(stoerung.m_Hoehe, m_GemerkteStoerung.m_Hoehe) ||
                            Geaendert(stoerung.m_Breite, m_GemerkteStoerung.m_Breite);
    // The remembered values are not renewed here, so a second call reports the same change again
    // until MerkeWerte has run.
    if (bGeaendert)
        CSchichtDachDienste::Get().AuswechslungGeaendert(this, 2);
    return bGeaendert;
}

void CDachFenster::AbgleichMuster()
{
    // All four patterns are fetched before the first is altered, so a missing one raises its error
    // while the others are still unchanged.
    CWechsel& unten = MusterVon(GetWechselUnten());
    CWechsel& oben = MusterVon(GetWechselOben());
    CFuellHolz& links = MusterVon(GetFuellholzLinks());
    CFuellHolz& rechts = MusterVon(GetFuellholzRechts());
    // The lower trimmer and the left filler are the source because the dialog shows their values;
    // copying the other way would lose what the user entered.
    oben.SetQuerschnitt(unten.GetBreiteMass(), unten.GetStaerkeMass());
    rechts.SetQuerschnitt(links.GetBreiteMass(), links.GetStaerkeMass());
    SetFuellholzAbstandRechts(m_FuellholzAbstandLinks.m_Value);
    if (!m_Zuordnung.IsUnset())
        for (CHolzMuster* pMuster : std::initializer_list<CHolzMuster*>{&unten, &oben, &links, &rechts})
            pMuster->m_ZusatzTyp = m_Zuordnung;
}

void CDachFenster::AnLattungAusrichten(const CEbene* pEbene, const CDachLattung* pLattung)
{
    // Both pointers are borrowed for the length of this call. GetAufbauHoehe and GetLattung prefer
    // them to what the roof layer service would answer, which is how they reach the computation
    // without being passed along.
    m_pSchichtEbene = pEbene;
    m_pLattung = pLattung;
    const auto vergiss = [this]
    {
        m_pSchichtEbene = nullptr;
        m_pLattung = nullptr;
    };
    try
    {
        BerechneStoerung();
        // Told while the two pointers are still set, so that anything asked of the window during
        // this call still sees the given plane and lathing.
        CSchichtDachDienste::Get().AuswechslungGeaendert(this, 2);
    }
    catch (...)
    {
        // Forgotten on failure too; otherwise the window would go on computing with a plane and a
        // lathing that may no longer exist.
        vergiss();
        throw;
    }
    vergiss();
}

void CDachFenster::Ausrichten(const CEbene& ebene, CPfannenLage* pLage)
{
    (void)pLage;
    // No lathing is given here, so GetLattung falls back on the one the roof layer service has for
    // the carrier plane.
    AnLattungAusrichten(&ebene, nullptr);
}

const CDachLattung* CDachFenster::GetLattung() const
{
    if (m_pLattung)
        return m_pLattung;
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    return pFlaeche ? CSchichtDachDienste::Get().GetLattungZuFlaeche(*pFlaeche) : nullptr;
}

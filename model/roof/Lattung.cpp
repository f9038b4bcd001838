/*
 * Divides the slope of a roof plane into whole lath intervals and, once the user agrees, stores
 * spacing and row count here. EndData reads pitch, plan length and overhang from the owning plane,
 * lets BerechneTeilung work out two proposals, puts them to the user through Bericht and takes one
 * over as m_UeberstandAnpassen says. The ways back to the lath and profile dialogs run through
 * ZurGrundeingabe, which needs an open ground-plan input sheet. Nothing in the owner changes
 * before the question is answered with Yes.
 */
#include "model/roof/Lattung.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "model/groundplan/ArchivFlag.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/ValueArchive.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

// With VERSIONABLE_SCHEMA, MFC passes an object stored under another schema number on to Serialize
// instead of throwing a bad-schema exception.
IMPLEMENT_SERIAL(CLattung, CDialogTarget, VERSIONABLE_SCHEMA | 1)

CLattung::CLattung(CProfilflaechenDialogTyp* pEigner) : m_pEigner(pEigner) {}

void CLattung::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CLattung", ar);
    CDialogTarget::Serialize(ar);
    trace.Version(SerializeVersion(ar, 1, 2, 1));
    // Values stand in the archive by position, so this order is the file format: strength comes
    // before width here, although RegisterWerte lists them the other way round.
    SerializeItems(ar, m_AbstandFirst, m_AbstandTraufe, m_AbstandMax, m_AbstandMin, m_Unterkonstruktion,
                   m_TraufSchnitt, m_UeberstandAnpassen, m_LattenStaerke, m_LattenBreite, m_dLattenAbstand);
    SerializeWort(ar, m_nLattenAnzahl);
    SerializeItems(ar, m_pEigner);
}

void CLattung::RegisterWerte()
{
    CDialogTarget::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_WERT_LATH_DISTANCE_AT_RIDGE, &m_AbstandFirst},
                                                  {IDS_WERT_LATH_DISTANCE_AT_EAVES, &m_AbstandTraufe},
                                                  {IDS_WERT_MAXIMUM_LATH_DISTANCE, &m_AbstandMax},
                                                  {IDS_WERT_MINIMUM_LATH_DISTANCE, &m_AbstandMin},
                                                  {IDS_WERT_ROOF_LATH_SUBSTRUCTURE, &m_Unterkonstruktion},
                                                  {IDS_TRAUFSCHNITT_LATTUNG, &m_TraufSchnitt},
                                                  {IDS_UEBERSTAND_ANPASSEN, &m_UeberstandAnpassen},
                                                  {IDS_WERT_LATH_WIDTH, &m_LattenBreite},
                                                  {IDS_WERT_LATH_STRENGTH, &m_LattenStaerke}};
    AddWerte(werte);
}

namespace
{
// The command goes to the ground-plan input sheet; without one a box names the caller.
void ZurGrundeingabe(UINT nBefehl, const char* pszAufrufer)
{
    CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
    if (umgebung.IstGrundeingabeOffen())
        umgebung.GrundeingabeBefehl(nBefehl);
    else
        umgebung.ZeigeTextMitTitel(pszAufrufer, "A Bad Cast Has Occured");
}

// Builds one report line of tab-separated columns: long text, short sign, value, unit. pszVorWert
// has to bring the tab before the value itself; Anzahl adds spaces to it to indent the row counts.
CString Zeile(const CString& lang, UINT nKurz, const char* pszVorWert, const CString& wert, UINT nEinheit)
{
    return lang + "\t" + LoadLanguageString(nKurz) + pszVorWert + wert + "\t" + LoadLanguageString(nEinheit);
}

CString Laenge(const CString& lang, UINT nKurz, double dWert)
{
    return Zeile(lang, nKurz, "\t", DoubleToText(dWert, 3), IDS_LATTUNG_METER);
}

CString Laenge(UINT nLang, UINT nKurz, double dWert)
{
    return Laenge(LoadLanguageString(nLang), nKurz, dWert);
}

CString Anzahl(UINT nLang, UINT nKurz, int nWert)
{
    return Zeile(LoadLanguageString(nLang), nKurz, "\t   ", DoubleToText(nWert, 0), IDS_LATTUNG_STUECK);
}

// Copies value and status alone instead of assigning the whole Double, so whatever else ziel
// carries stays its own.
void SetzeWert(Double& ziel, const Double& quelle)
{
    ziel.m_Value = quelle.m_Value;
    ziel.m_Status = quelle.m_Status;
}
} // namespace

BOOL CLattung::BerechneTeilung(double A, double U, double dNeigung, STeilung& teilung)
{
    const double eps = GeoEps();
    const double dCos = std::cos(dNeigung);
    const double dTan = std::tan(dNeigung);
    const int nSchnitt = m_TraufSchnitt.m_Value;
    // A pitch at or near 90° would divide by a cosine of about zero below; the horizontal cut also
    // divides by the tangent, so it cannot take a flat pitch.
    if (dCos <= eps || (nSchnitt == 2 && std::abs(dTan) <= eps))
        return FALSE;
    const bool bMax = m_AbstandMax.m_Status == CBasisWert::kEntered;
    const bool bMin = m_AbstandMin.m_Status == CBasisWert::kEntered;
    const double dMax = bMax ? m_AbstandMax.m_Value : m_AbstandMin.m_Value;
    const double dMin = bMin ? m_AbstandMin.m_Value : m_AbstandMax.m_Value;
    const double S0 = (A + U) / dCos;
    // L is the slope length left for intervals between the first and the last lath. With A + U =
    // 4.5 and a pitch of 60°, S0 is 4.5 / 0.5 = 9.0; ridge and eaves distances of 0.05 and 0.35
    // leave L = 8.6.
    double L = S0 - (m_AbstandFirst.m_Value + m_AbstandTraufe.m_Value);
    if (nSchnitt == 1 || nSchnitt == 2)
        L += m_Unterkonstruktion.m_Value * dTan;
    if (nSchnitt == 2)
        L += m_Unterkonstruktion.m_Value / dTan;
    // Written as negated comparisons so that a NaN fails as well. The inputs are still untouched
    // here, so a FALSE leaves them as entered.
    if (!(dMax > eps) || !(dMin > eps) || !(L > eps))
        return FALSE;
    // The status is copied along with the value, so after this call both limits count as entered.
    if (bMax && !bMin)
        SetzeWert(m_AbstandMin, m_AbstandMax);
    else if (bMin && !bMax)
        SetzeWert(m_AbstandMax, m_AbstandMin);

    // Rounding up gives the fewest intervals that keep t at or below dMax: 8.6 / 0.35 = 24.57
    // becomes n = 25 and t = 0.344.
    int n = static_cast<int>(std::ceil(L / dMax));
    double t = L / n;
    double e = 0.0;
    // Too narrow for the lower limit: t is fixed at dMin and the rafter grows instead. With dMin =
    // 0.345, n = 25 intervals need 8.625, so e = 0.025. If just one limit is entered, both are
    // equal and this branch runs unless L divides evenly.
    if (t < dMin)
    {
        t = dMin;
        n = static_cast<int>(std::ceil(L / dMin));
        e = t * n - L;
    }
    teilung.dAbstand = t;
    teilung.nIntervalle = n;
    teilung.dVerlaengerung = e;
    if (e < eps)
        teilung.plus = teilung.minus = SVorschlag{U, n + 1, S0};
    else
    {
        // Rows are one more than intervals, as both ends carry a lath. The slope extension e is
        // turned into plan length by the cosine: 0.025 at 60° adds 0.0125 to the overhang.
        teilung.plus = SVorschlag{U + e * dCos, n + 1, S0 + e};
        // One interval less than plus, hence n rows. In the example the rafter becomes 9.025 -
        // 0.345 = 8.68 and the overhang shrinks by 0.16.
        teilung.minus = SVorschlag{teilung.plus.dUeberstand - t * dCos, n, S0 + e - t};
    }
    return TRUE;
}

CString CLattung::Bericht(const STeilung& teilung)
{
    const SVorschlag& p = teilung.plus;
    const SVorschlag& m = teilung.minus;
    // The first line's text is short: a second tab keeps its value in the column of the others.
    return Laenge(LoadLanguageString(IDS_LATTUNG_ABSTAND) + "\t", IDS_LATTUNG_KURZ_T3, teilung.dAbstand) +
           "\n\n" + Laenge(IDS_LATTUNG_UE_PLUS, IDS_LATTUNG_KURZ_UE_PLUS, p.dUeberstand) + "\n" +
           Anzahl(IDS_LATTUNG_REIHEN_PLUS, IDS_LATTUNG_KURZ_TN_PLUS, p.nReihen) + "\n" +
           Laenge(IDS_LATTUNG_SPARREN_PLUS, IDS_LATTUNG_KURZ_SL_PLUS, p.dSparren) + "\n\n" +
           Laenge(IDS_LATTUNG_UE_MINUS, IDS_LATTUNG_KURZ_UE_MINUS, m.dUeberstand) + "\n" +
           Anzahl(IDS_LATTUNG_REIHEN_MINUS, IDS_LATTUNG_KURZ_TN_MINUS, m.nReihen) + "\n" +
           Laenge(IDS_LATTUNG_SPARREN_MINUS, IDS_LATTUNG_KURZ_SL_MINUS, m.dSparren) + "\n\n" +
           LoadLanguageString(IDS_LATTUNG_UEBERNEHMEN);
}

int CLattung::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
    CProfilflaechenDialogTyp* pEigner = m_pEigner;
    // At least one limit must be entered, since BerechneTeilung lets a missing one borrow from the
    // other.
    if (m_AbstandMax.m_Status != CBasisWert::kEntered && m_AbstandMin.m_Status != CBasisWert::kEntered)
    {
        umgebung.ZeigeText(LoadLanguageString(IDS_LATTUNG_ABSTAND_EINGEBEN));
        ZurGrundeingabe(CProfilflaechenDialogTyp::kBefehlLattendialog, "CLattung::EndData()");
        return 0;
    }
    STeilung teilung;
    const double dNeigung = pEigner ? pEigner->m_Neigung.m_Value : 0.0;
    // The owner test has to come first: the arguments of BerechneTeilung dereference pEigner.
    if (!pEigner ||
        !BerechneTeilung(pEigner->m_Grundmass.m_Value, pEigner->m_Ueberstand.m_Value, dNeigung, teilung))
    {
        umgebung.ZeigeText(LoadLanguageString(IDS_LATTUNG_KEINE_TEILUNG));
        ZurGrundeingabe(CProfilflaechenDialogTyp::kBefehlLattendialog, "CLattung::EndData()");
        return 0;
    }
    switch (umgebung.FrageJaNeinAbbrechen(Bericht(teilung), IDS_LATTENEINGABE))
    {
    case CGrundrissUmgebung::kAbbrechen:
        ZurGrundeingabe(CProfilflaechenDialogTyp::kBefehlLattendialog, "CLattung::EndData()");
        return 0;
    case CGrundrissUmgebung::kJa:
        break;
    default:
        ZurGrundeingabe(kBefehlProfil, "CLattung::EndData()");
        return 0;
    }
    const int nAnpassen = m_UeberstandAnpassen.m_Value;
    const bool bPasst = teilung.dVerlaengerung <= GeoEps();
    // Without adjustment, a division that needs a longer rafter is not taken over: spacing and row
    // count keep their former values.
    if (nAnpassen == 0 && !bPasst)
    {
        const int nDachart = pEigner->GetDachart();
        const bool bMitUeberstand =
            nDachart == CKonstruktionsDachflaechenDialogTyp::kPfettenDachMitUeberstand ||
            nDachart == CKonstruktionsDachflaechenDialogTyp::kSparrenDachMitUeberstand;
        const bool bOhneUeberstand =
            nDachart == CKonstruktionsDachflaechenDialogTyp::kPfettenDachTraufeNull ||
            nDachart == CKonstruktionsDachflaechenDialogTyp::kSparrenDachOhneUeberstand;
        if (bMitUeberstand || bOhneUeberstand)
        {
            const auto [nErste, nZweite] =
                bMitUeberstand ? std::pair{IDS_LATTUNG_SPARREN_ANPASSEN, IDS_LATTUNG_UEBERSTAND_WAEHLEN}
                               : std::pair{IDS_LATTUNG_NICHT_IN_TOLERANZ, IDS_LATTUNG_ABSTAND_ANPASSEN};
            umgebung.ZeigeText(LoadLanguageString(nErste) + "\n" + LoadLanguageString(nZweite));
            ZurGrundeingabe(CProfilflaechenDialogTyp::kBefehlLattendialog, "CLattung::EndData()");
        }
        return 0;
    }
    const SVorschlag& vorschlag = nAnpassen == 1 ? teilung.plus : teilung.minus;
    m_dLattenAbstand = teilung.dAbstand;
    m_nLattenAnzahl = vorschlag.nReihen;
    // The owner is changed just for adjustments 1 and 2, and there only in a value the user
    // entered; the overhang takes precedence over the eaves height.
    if (nAnpassen == 1 || nAnpassen == 2)
    {
        if (pEigner->m_Ueberstand.m_Status == CBasisWert::kEntered)
            pEigner->m_Ueberstand.m_Value = vorschlag.dUeberstand;
        else if (pEigner->m_Traufhoehe.m_Status == CBasisWert::kEntered)
            pEigner->m_Traufhoehe.m_Value += std::tan(dNeigung) * vorschlag.dUeberstand;
    }
    ZurGrundeingabe(kBefehlProfil, "CLattung::EndData()");
    return 0;
}

BOOL CLattung::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)
{
    ZurGrundeingabe(kBefehlProfil, "CLattung::RollBack()");
    return TRUE;
}

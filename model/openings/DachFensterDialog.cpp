// The roof window's dialog: its three pages, the plan preview while it is open, its OK and its
// cancel.
#include "model/openings/DachFenster.h"
#include "model/openings/FensterBlattAuswahl.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DachFensterIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/KaminIds.h"
#include "sprache/common/ids/OpeningIds.h"

#include <cmath>

namespace
{
// The numbers are the page indices; the last one also goes to CreateMapper in DoDialog, so a
// further page has to be counted there as well.
constexpr int kFensterSeiteWechsel = 0;
constexpr int kFensterSeiteFutter = 1;
constexpr int kFensterSeiteFuellholz = 2;

// One input line of a page: the id of the value it edits and the id of the text beside it. The
// order in the tables is the order in which the lines are added.
struct SFensterEingabe
{
    UINT nWert;
    UINT nLabel;
};
constexpr SFensterEingabe kSeiteWechselEingaben[] = {
    {IDV_DACHFENSTER_POSITION, IDS_DACHFENSTER_POSITION_TEXT},
    {IDV_DACHFENSTER_OBERE_HOEHE, IDS_DACHFENSTER_OBERE_HOEHE_TEXT},
    {IDV_DACHFENSTER_BREITE, IDS_DACHFENSTER_BREITE_TEXT},
    {IDV_FENSTER_LAENGE, IDS_FENSTER_LAENGE_TEXT},
    {IDV_DACHFENSTER_LATTENABSTAND, IDS_DACHFENSTER_LATTENABSTAND_TEXT},
    {IDV_SEITENHOLZ_WAHL, IDS_SEITENHOLZ_WAHL_TEXT},
};
constexpr SFensterEingabe kSeiteFutterEingaben[] = {
    {IDS_QUERSCHNITT_DATENSATZ, IDS_QUERSCHNITT_DATENSATZ},
    {IDV_WECHSEL_BREITE, IDS_WECHSEL_BREITE_TEXT},
    {IDV_WECHSEL_STAERKE, IDS_WECHSEL_STAERKE_TEXT},
    {IDV_KAMIN_MUSTERWERT, IDV_KAMIN_MUSTERWERT},
    {IDV_WECHSEL_ABSTAND_OBEN, IDS_WECHSEL_ABSTAND_OBEN_TEXT},
    {IDV_WECHSEL_ABSTAND_UNTEN, IDS_WECHSEL_ABSTAND_UNTEN_TEXT},
    {IDV_DACHFENSTER_ZUGABE_OBEN, IDS_DACHFENSTER_ZUGABE_OBEN_TEXT},
    {IDV_DACHFENSTER_ZUGABE_UNTEN, IDS_DACHFENSTER_ZUGABE_UNTEN_TEXT},
};
constexpr SFensterEingabe kSeiteFuellholzEingaben[] = {
    {IDV_FUELLHOLZ_BREITE, IDS_FUELLHOLZ_BREITE_TEXT},
    {IDV_FUELLHOLZ_STAERKE, IDS_FUELLHOLZ_STAERKE_TEXT},
    {IDV_FUELLHOLZ_ABSTAND_LINKS, IDS_FUELLHOLZ_ABSTAND_TEXT},
    {IDV_FUELLHOLZ_WAHL, IDS_FUELLHOLZ_WAHL_TEXT},
};
} // namespace

void CDachFenster::DoDialog(BOOL bModal, UINT nCBID)
{
    // Remembered before anything can be edited, so that PruefeAenderung later compares with the
    // state the dialog opened with.
    MerkeWerte();
    CreateMapper(kFensterSeiteFuellholz, IDS_DACHFENSTER_EINGABE);
    // The map is built only once; a window opened again keeps the one it has. It must exist before
    // the two patterns' values are taken over into it.
    if (!GetValueMap())
        CreateValueMap();
    // The lower trimmer's and the left filler's values show in this dialog.
    if (CWechsel* pUnten = GetWechselUnten())
        UebernahmeVon(pUnten);
    if (CFuellHolz* pLinks = GetFuellholzLinks())
        UebernahmeVon(pLinks);
    // Builds one page from its table in two passes: first the inputs are added and the page
    // updated, then each input on it gets its label.
    const auto seite = [this](int nSeite, UINT nTitel, const auto& eingaben)
    {
        AddPage(nSeite, nTitel, IDD_STANDARD_PAGE);
        for (const SFensterEingabe& eingabe : eingaben)
            AddEingabe(eingabe.nWert, nSeite);
        UpdatePage(nSeite);
        for (const SFensterEingabe& eingabe : eingaben)
            SetItemLabel(eingabe.nWert, nSeite, eingabe.nLabel);
    };
    seite(kFensterSeiteWechsel, IDS_DACHFENSTER_SEITE_WECHSEL, kSeiteWechselEingaben);
    seite(kFensterSeiteFutter, IDS_DACHFENSTER_SEITE_FUTTER, kSeiteFutterEingaben);
    seite(kFensterSeiteFuellholz, IDS_DACHFENSTER_SEITE_FUTTER, kSeiteFuellholzEingaben);
    ShowDialog(bModal, nCBID, nullptr);
    SetPageParam(kFensterSeiteWechsel, IDH_DACHFENSTER_SEITE_WECHSEL);
    SetPageParam(kFensterSeiteFutter, IDH_DACHFENSTER_SEITE_FUTTER);
    SetPageParam(kFensterSeiteFuellholz, IDH_DACHFENSTER_SEITE_FUELLHOLZ);
    // A record that fixes the trimmer's sizes keeps them.
    if (const CWechsel* pUnten = GetWechselUnten(); pUnten && pUnten->GetQuerschnittFlag() == 0)
    {
        DisableItem(IDV_WECHSEL_BREITE, kFensterSeiteFutter);
        DisableItem(IDV_WECHSEL_STAERKE, kFensterSeiteFutter);
    }
}

// Computes the outline afresh from the current inputs, without touching the obstruction or the
// body. An empty result, for a missing plane or one without pitch, leaves the sheet with no
// outline to show.
std::vector<CPunkt> CDachFenster::GetVorschauEcken() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pFlaeche)
        return {};
    const double a = pFlaeche->GetNeigung();
    const double t = std::tan(a);
    if (std::fabs(t) < GeoEps())
        return {};
    const double m = GetAufbauHoehe();
    const CStoerung& stoerung = *GetStoerung();
    const double w = stoerung.GetBreite() > GeoEps() ? stoerung.GetBreite() : 1.0;
    const double l = m_Laenge.m_Value > GeoEps() ? m_Laenge.m_Value : 1.0;
    double h = GetObereHoehe() + GetGeschossHoehe();
    if (std::fabs(std::cos(a)) >= GeoEps())
    {
        // Brings the height down to the carrier plane by the build-up measured vertically.
        // GetObereHoehe has already taken off m·cos α when the upper clearance is not zero, so
        // that part is given back. At 45° with m = 0.2 it took 0.141; here 0.283 goes and 0.141
        // returns, leaving 0.283 in all, the same as with a zero clearance.
        h -= m / std::cos(a);
        if (std::fabs(GetWechselAbstandOben()) >= GeoEps())
            h += m * std::cos(a);
    }
    const CPunkt& q = pFlaeche->GetBezugspunkt();
    // The horizontal run from the reference point to the upper edge. At 45° with h = 4.0 and q.z =
    // 2.5, y1 is 1.5; a length of 1.4 then puts the lower edge at y2 = 1.5 - 0.99 = 0.51.
    const double y1 = (h - q.z) / t;
    const double y2 = y1 - l * std::cos(a);
    const double x = stoerung.m_X.m_Value;
    // The plan frame turned by the plane's reference direction about its reference point.
    const CAffineAbbildung abbildung(-pFlaeche->GetBezugsRichtung(), 0.0, 0.0, &q, TRUE);
    std::vector<CPunkt> ecken;
    // The corners go round the rectangle, upper, lower, lower, upper, so that the outline does not
    // cross itself.
    for (const CPunkt& p :
         {CPunkt(x, y1, 0.0), CPunkt(x, y2, 0.0), CPunkt(x + w, y2, 0.0), CPunkt(x + w, y1, 0.0)})
        ecken.push_back(abbildung.GetBild(p));
    return ecken;
}

bool CDachFenster::OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult)
{
    (void)nValueId, (void)nContext1, (void)nContext2;
    CFensterBlattAuswahl& blatt = CFensterBlattAuswahl::Get();
    if (blatt.IstOffen())
        blatt.ZeigeVorschau(GetVorschauEcken());
    // The answer is the same for every value, whether or not the sheet is open.
    nResult = 0;
    return true;
}

int CDachFenster::EndData(UINT nCBID, void* uData)
{
    (void)uData;
    CFensterBlattAuswahl& blatt = CFensterBlattAuswahl::Get();
    if (!blatt.IstOffen())
        return 0;
    // Keeps the window alive to the end of the method: removing the opening may drop the last
    // other reference, and DialogBeendet still needs the object.
    const CRefPointer<CDachFenster> pHalter(this);
    BOOL bGueltig = FALSE;
    // Three cases: a window without size is removed, one with a plane is computed, and one with
    // sizes but no plane is left as it is with bGueltig still FALSE.
    if (GetStoerung()->GetBreite() < GeoEps() || m_Laenge.m_Value < GeoEps())
        blatt.EntferneOeffnung(*this);
    else if (GetTraegerFlaeche())
        blatt.Fuehre(
            [&]
            {
                BerechneInsDach(TRUE);
                // Reached only when the computation returned, so an exception from it leaves the
                // flag FALSE.
                bGueltig = TRUE;
            });
    blatt.DialogBeendet(nCBID, *this, bGueltig);
    blatt.ZeigeVorschau({});
    return 0;
}

BOOL CDachFenster::DOnRollBack(UINT nCBID, void* uData)
{
    (void)uData;
    CFensterBlattAuswahl& blatt = CFensterBlattAuswahl::Get();
    blatt.ZeigeVorschau({});
    // Only a window placed by this very command is removed; cancelling the dialog of an existing
    // window just clears the preview.
    if (nCBID == ID_DACHFENSTER_NEU)
    {
        // The holder keeps the object from being destroyed inside its own method when the opening
        // is removed.
        const CRefPointer<CDachFenster> pHalter(this);
        blatt.EntferneOeffnung(*this);
    }
    return TRUE;
}

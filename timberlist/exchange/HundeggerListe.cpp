/*
 * Turns the fixed-column lines into timber rows in a single pass. The current group is the state
 * carried from line to line: a line with a new key replaces it, and the lines after it become
 * pieces that take their cross-section and classes from it. Pieces are appended as they are read,
 * so a failure midway keeps the earlier ones.
 */
#include "timberlist/exchange/HundeggerListe.h"

#include "model/lists/TransferFile.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/utility/Felder.h"

#include <memory>
#include <optional>

namespace
{
constexpr double kHundeggerMillimeter = 0.001;

struct SHundeggerGruppe
{
    int nSchluessel = 0;
    double dBreite = 0.0;
    double dHoehe = 0.0;
    CString strKlassen;
};

std::unique_ptr<CRowHolz> HundeggerStueck(const SHundeggerGruppe& gruppe, const CString& strZeile,
                                          const CQvAnsicht* pView)
{
    auto pHolz = std::make_unique<CRowHolz>();
    pHolz->SetWidth(gruppe.dBreite, pView);
    pHolz->SetHeight(gruppe.dHoehe, pView);
    // "S10/A" gives cutting class "S10" and quality class "A". With a slash in first place the
    // whole text, slash included, is taken as the cutting class.
    if (const int nStrich = gruppe.strKlassen.Find('/'); nStrich > 0)
    {
        pHolz->SetCutClass(gruppe.strKlassen.Left(nStrich), pView);
        pHolz->SetQualityClass(gruppe.strKlassen.Mid(nStrich + 1), pView);
    }
    else
        pHolz->SetCutClass(gruppe.strKlassen, pView);
    pHolz->SetCount(GetFeldInt(strZeile, 23, 6), pView);
    // Millimetres become metres: 2500 gives 2.5.
    pHolz->SetLength(GetFeldDouble(strZeile, 31, 6) * kHundeggerMillimeter, pView);
    pHolz->SetMachineNumber(GetFeldInt(strZeile, 15, 6));
    const CString strText = GetFeld(strZeile, 47, 20);
    // "12 Rafter left" gives item number "12" and description "Rafter left"; later blanks stay in
    // the description.
    if (const int nBlank = strText.Find(' '); nBlank >= 0)
    {
        pHolz->SetItemNumber(strText.Left(nBlank));
        pHolz->SetDescription(strText.Mid(nBlank + 1));
    }
    else
        pHolz->SetDescription(strText);
    return pHolz;
}
} // namespace

HundeggerLesen LeseHundegger(CQvDoc& liste, const CString& strPfad, const CQvAnsicht* pView)
{
    CTransferFile datei(strPfad, false);
    if (!datei.IsOpen())
        return HundeggerLesen::kNichtGeoeffnet;
    try
    {
        // A file with fewer than two lines ends here quietly and counts as read, with no rows.
        for (int nKopf = 0; nKopf < 2 && datei.HasNextLine(); ++nKopf)
            datei.ReadString();
        std::optional<SHundeggerGruppe> gruppe;
        while (datei.HasNextLine())
        {
            const CString strZeile = datei.ReadString();
            if (strZeile.IsEmpty())
                continue;
            const int nSchluessel = GetFeldInt(strZeile, 0, 6);
            // The empty optional makes the first line open a group even when its key is 0. Keys
            // are compared with the current group alone: with keys 1, 1, 2, 1 the fourth line
            // opens a group again and is no piece.
            if (!gruppe || nSchluessel != gruppe->nSchluessel)
            {
                gruppe = SHundeggerGruppe{nSchluessel, GetFeldDouble(strZeile, 15, 6) * kHundeggerMillimeter,
                                          GetFeldDouble(strZeile, 23, 6) * kHundeggerMillimeter,
                                          GetFeld(strZeile, 39, 6)};
                continue;
            }
            liste.InsertRow(HundeggerStueck(*gruppe, strZeile, pView), -1);
        }
    }
    catch (const CTransferFileError&)
    {
        return HundeggerLesen::kBeschaedigt;
    }
    return HundeggerLesen::kGelesen;
}

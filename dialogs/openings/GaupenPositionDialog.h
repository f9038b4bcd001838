// CDlgGaupenPosition: where a dormer loaded from a macro goes on its roof plane, after the drag has
// put it there: its longitudinal and profile position (or, with "Position middle", centred with its
// copies on the roof plane's extent along the eaves), its width, its purlin's top edge held at the
// typed height or following the roof, and copies side by side at a distance. OK moves and builds the
// dormer and its copies; Cancel takes it off the roof again. Negative widths, distances or counts
// are refused at OK. The sheet that places the dormer answers through IGaupenPlatzierung.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/GaupenIds.h"
#include "values/target/EditCallback.h"

#include <memory>

class CGaupe;
class CGaupenDachbereich;

class IGaupenPlatzierung
{
public:
    // The dormer being placed; null when none is.
    virtual CGaupe* GetPlatzierGaupe() const = 0;
    // The roof height under the dormer's profile position where its macro was loaded.
    virtual double GetBezugshoehe() const = 0;
    // Ends the data entry of a dormer made from the macro, which builds it.
    virtual void BaueMakroGaupe(CGaupe& gaupe) = 0;
    // Ends the placing, with bEntfernen taking the dormer off its roof; FALSE when none was placed.
    virtual BOOL BeendeGaupenPlatzierung(BOOL bEntfernen) = 0;

protected:
    ~IGaupenPlatzierung() = default;
};

class CDlgGaupenPosition : public CDlgTamrol, public CEditCallback
{
public:
    static constexpr UINT IDD = IDD_GAUPE_POSITION;

    CDlgGaupenPosition(IGaupenPlatzierung& platzierung, CWnd* pParentWnd = nullptr);
    ~CDlgGaupenPosition() override;

    // The longitudinal position that centres n + 1 dormers w wide with gaps g on the extent from
    // dMin to dMax along the eaves: of the first one's start, of its middle for a triangular dormer.
    static double Mittelposition(double dMin, double dMax, int n, double w, double g, int nArt);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int OnChange(UINT nId) override;

private:
    // The extent of the roof plane under the typed profile position, while "Position middle" is on;
    // FALSE when the position stayed on the segment looked up last.
    BOOL BerechneDachbereich();
    // Writes the centred longitudinal position into its field, while "Position middle" is on, there
    // is an extent and no entry is negative.
    void SetzeMittelposition();
    // The top edge follows the roof under the typed profile position while it is not held; held, it
    // goes back to where it was when the macro was loaded (only when bErzwungen).
    BOOL AktualisiereOberkante(BOOL bErzwungen);
    bool IsDreieckOderOchsenauge() const;

    IGaupenPlatzierung& m_Platzierung;
    CDblEdit m_LaengsEdit, m_ProfilEdit, m_BreiteEdit, m_OberkanteEdit, m_AbstandEdit;
    CIntEdit m_AnzahlEdit;
    // Made on first use, the dialog's; it reads the dormer, which outlives the dialog.
    std::unique_ptr<CGaupenDachbereich> m_pDachbereich;
    // The top edge above the roof at the profile position, from the start.
    double m_dOberkantenVersatz = 0.0;
    bool m_bInAenderung = false;
};

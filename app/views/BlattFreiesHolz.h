// CBlattFreiesHolz: the free-timber sheet, a roof-timber sheet (the building from above) whose menu
// places user-defined timber by hand (WZFreiesHolz.h holds its picks). "New user defined" picks a
// start and an end point, makes a free timber between them on a surface position of its own and
// opens its dialog; after the dialog the edge-shift tool places it across its axis and the shift
// value dialog gives the exact distance. "New in plane" picks a plane first and keeps the timber's
// points in that plane's coordinates; "New from polygon" lays the timber on a picked plane. "Edit"
// opens the dialog of a picked free timber, the connecting-timber editor for a connecting timber;
// "Delete" removes the picked ones; the "3D-timber" commands move and turn a picked one. "Connecting
// timber" picks two members and opens the editor of a new connecting timber between them; the sheet
// keeps the last editor while its dialog may be open. While it is the active sheet the free
// timber's dialog reads its plane system and tells it of its changes (CFreiesHolzBlattAuswahl).
#pragma once

#include "app/views/BlattHolz.h"
#include "app/views/VerbindungsholzEdit.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "model/positions/FreiesHolz.h"
#include "model/positions/FreiesHolzBlattAuswahl.h"

class CAffineAbbildung;
class CFlaechenPosition;

class CBlattFreiesHolz : public CBlattHolz, public CFreiesHolzBlattAuswahl
{
    DECLARE_DYNCREATE(CBlattFreiesHolz)
public:
    CBlattFreiesHolz();
    ~CBlattFreiesHolz() override;

    void DTCB_OnEnd(const CWZBase& tool) override;

    // The command that placed or picks the current free timber: 34024, 34075, 34025, 34026, 582.
    UINT GetModus() const { return m_nModus; }
    CFreiesHolz* GetFreiesHolz() const { return m_pFreiesHolz; }
    // The width and thickness the next new free timber gets.
    double GetNeueBreite() const { return m_dBreite; }
    double GetNeueStaerke() const { return m_dStaerke; }
    CFlaechenPosition* GetPosition() const { return m_pPosition; }

    // ---- what the free timber reads of the sheet and tells it
    bool GetEbenenSystem(CPunkt& u, CPunkt& v, CPunkt& ursprung, bool& bMitUrsprung) const override;
    void MerkeMasse(double dBreite, double dStaerke, double dObholz) override;
    void SetzePunkte(const CPunkt& anfang, const CPunkt& ende) override;
    void Uebernimm(const CFreiesHolz& holz) override;
    void BaueNeu() override;
    // A new timber confirmed by its dialog is placed by the edge shift; in the plane mode the next
    // one is entered.
    void Bestaetigt(CFreiesHolz& holz) override;

    // ---- what the picks tell the sheet
    // A plane for the new timber (null: none picked).
    void EbeneGewaehlt(CTraegerFlaeche* pFlaeche);
    // The edge shift placed the new timber's axis across at the point; the next one is entered.
    void Positioniere(const CPunkt& punkt);
    // The placing was cancelled: the timber goes and the view comes back.
    void PositionierenAbgebrochen();
    // The picked free timber's dialog with all its pages; a connecting timber's editor.
    void Bearbeite(CHolz& holz);
    // The editor of a new connecting timber from the first member to the second.
    void NeuesVerbindungsholz(CHolz& erstes, int nEnde1, CHolz& zweites, int nEnde2);
    // The editor whose dialog is open or was open last; null when none was opened.
    CVerbindungsholz_edit* GetVerbindungsholzEditor() const { return m_pVerbindungsholzEditor; }
    // The map applied to the member's timber, which is built again.
    void Transformiere(CHolz& holz, const CAffineAbbildung& abbildung);

    // The surface position of a free timber's member, or null.
    static CFlaechenPosition* FreiesHolzPositionVon(const CHolz& holz);
    // The free timber's position with its members and its pattern, which is its own.
    static void LoescheFreiesHolz(CFlaechenPosition& position);

protected:
    BOOL OnFreiesHolzBefehl(UINT nId);
    DECLARE_MESSAGE_MAP()

private:
    // The tool starts on the sheet, its prompt the text of its id.
    void StarteWerkzeug(CWZBase* pNeu);
    void StartePunktWahl(UINT nId);
    // The new timber from the two points on a new surface position, its dialog open.
    void NeuesFreiesHolz();
    // The timber's frame, insertion point and length from the sheet's points and sizes.
    void SetzeAusPunkten(CFreiesHolz& holz) const;
    void BerechneFreiesHolz();
    // The editor kept; the one before it closes its dialog as Cancel does.
    void SetVerbindungsholzEditor(CVerbindungsholz_edit* pEditor);

    UINT m_nModus = 0;
    double m_dBreite = 0.1;
    double m_dStaerke = 0.2;
    double m_dObholz = 0.0;
    CRefPointer<CFreiesHolz> m_pFreiesHolz;
    CRefPointer<CFlaechenPosition> m_pPosition;
    CPtr<CTraegerFlaeche> m_pEbene;
    // The current timber was made by the sheet and is still to be placed.
    bool m_bNeu = false;
    CPunkt m_Anfang;
    CPunkt m_Ende;
    double m_dAnteilAnfang = 0.5;
    double m_dAnteilEnde = 0.5;
    CRefPointer<CVerbindungsholz_edit> m_pVerbindungsholzEditor;
    CScopedInstall<CFreiesHolzBlattAuswahl> m_FreiesHolzInstall{this};
};

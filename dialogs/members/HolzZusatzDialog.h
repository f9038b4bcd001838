// CHolzZusatzDialog: the "Timber Info" dialog of one member, a modeless generated dialog of two
// pages. The first shows the measured length, width and thickness, the piece number, the collisions
// with the members of the active drawing, the division position and the machinings; the second the
// layer, pen, storey, kind text, notch setting and the 3D display (transparency, texture factor,
// texture). Width and thickness change the member's pattern and recompute the building; every other
// change goes straight into the member. Four extra buttons ask the main frame to show the member in
// its 2D or profile drawings, in the 3D view of chosen members, or to send it to the machine; the
// message carries a handle of the member, never its address.
#pragma once

#include "core/RefPointer.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Listptr.h"
#include "values/RangePos.h"
#include "values/String.h"
#include "values/target/DialogTarget.h"

class CHolz;

class CHolzZusatzDialog : public CDialogTarget
{
public:
    // The dialog's items.
    enum : UINT
    {
        kQuerschnitt = 40561,
        kLayer = 40657,
        kStift = 40658,
        kGeschoss = 40662,
        kBenutzerArt = 40660,
        kKerven = 40661,
        kBreite = 40014,
        kStaerke = 40666,
        kLaenge = 40667,
        kStueckNummer = 40668,
        kTeilungsPosition = 40669,
        kKollisionen = 40670,
        kBearbeitungen = 40671,
        kTransparenz = 40672,
        kTexturFaktor = 40673,
        kTextur = 40674
    };
    // The extra buttons (their numbers are their captions' texts too) and what each posts to the
    // main frame: message and command.
    struct SZusatzKnopf
    {
        UINT nNummer;
        UINT nNachricht;
        UINT nBefehl;
    };
    static constexpr SZusatzKnopf kKnoepfe[] = {
        {239, 1027, 33615}, // "2D": the single-member 2D drawing
        {240, 1028, 33616}, // "Profile": the single-member 3D drawings
        {237, 1030, 33616}, // "Machine...": the transfer of the member
        {238, 1029, 33818}  // "3D": the 3D view of chosen members
    };
    // The storey name of a member without a storey.
    static constexpr LPCTSTR kKeinGeschoss = " - kein Geschoss - ";

    // Fills the values from the member; shows nothing. A member without a pattern raises the
    // null-reference error.
    explicit CHolzZusatzDialog(CHolz* pHolz);

    // Ends an open generated dialog as with OK, then shows the member's dialog; false when the
    // open one stays or the member cannot be shown (told when the program catches).
    static bool Oeffne(CHolz* pHolz);

    void CreateValueMap() override;
    void RegisterWerte() override;
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // Clears the sheet's selections and redraws it.
    int EndData(UINT nCBID, void* uData) override;
    int OnDialogButton(UINT nNummer) override;
    // Recomputes the member's position (the edits stay), clears the selections and redraws.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    // The texts of the machinings that have one for the member, in list order, numbered from 1.
    static void BaueBearbeitungsListe(const CHolz& holz, Listptr& liste);

    CHolz* GetHolz() const { return m_pHolz; }
    // The values, for the tests.
    Int m_Layer;
    Int m_Stift;
    String m_GeschossName;
    String m_BenutzerArt;
    Int m_Kerven;
    Double m_Breite;
    Double m_Staerke;
    Listptr m_Geschoss;
    Double m_Laenge;
    Int m_StueckNummer;
    Double m_TeilungsPosition;
    Int m_Kollisionen;
    Listptr m_Bearbeitungen;
    CRangePos m_Transparenz;
    CRangePos m_TexturFaktor;
    PfadString m_Textur;
    String m_Querschnitt;

private:
    void BaueDialog();
    // The storey choice: the project's storeys by name, the member's chosen; a member without one
    // (or with one not in the list) gets the index one past the last.
    void FuelleGeschosse();
    // The pattern changed: its members are computed again.
    void BerechneMuster();
    // The display values go into the member's own OpenGL data; false when the texture was refused.
    bool UebernimmDarstellung(UINT nValueId);
    void Neuzeichnen();

    CPtr<CHolz> m_pHolz;
    // The texture name last taken, restored when the user picks a file outside the folder.
    CString m_strTextur;
};

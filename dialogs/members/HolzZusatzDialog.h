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
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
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
        kQuerschnitt = IDS_QUERSCHNITT_DATENSATZ,
        kLayer = IDS_HOLZINFO_LAYER,
        kStift = IDS_HOLZINFO_STIFT,
        kGeschoss = IDS_HOLZINFO_GESCHOSS,
        kBenutzerArt = IDS_HOLZINFO_BENUTZERART,
        kKerven = IDS_HOLZINFO_KERVEN,
        kBreite = IDS_HOLZINFO_BREITE,
        kStaerke = IDS_HOLZINFO_STAERKE,
        kLaenge = IDS_HOLZINFO_LAENGE,
        kStueckNummer = IDS_HOLZINFO_STUECKNUMMER,
        kTeilungsPosition = IDS_HOLZINFO_TEILUNGSPOSITION,
        kKollisionen = IDS_HOLZINFO_KOLLISIONEN,
        kBearbeitungen = IDS_HOLZINFO_BEARBEITUNGEN,
        kTransparenz = IDS_HOLZINFO_TRANSPARENZ,
        kTexturFaktor = IDS_HOLZINFO_TEXTURFAKTOR,
        kTextur = IDS_HOLZINFO_TEXTUR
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
        {IDS_HOLZINFO_2D, 1027, ID_ZEICH_EINZELSTAB_2D},       // "2D": the single-member 2D drawing
        {IDS_HOLZINFO_PROFIL, 1028, ID_ZEICH_EINZELSTAB_3D},   // "Profile": the single-member 3D drawings
        {IDS_HOLZINFO_MASCHINE, 1030, ID_ZEICH_EINZELSTAB_3D}, // "Machine...": the transfer of the member
        {IDS_HOLZ_DIALOG_TITEL, 1029, ID_VIEW_3D_HOLZ}         // "3D": the 3D view of chosen members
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

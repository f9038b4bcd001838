// CDlgListBoxHolzbearbeitung: the machining list, a multiple-selection list of
// machinings, one line each: its number, the kind and name of its first member, its features, its
// own text and the kind and name of its second member. Sorted by number (newest first) or by the
// first member's name; Edit opens the dialog of a machining that can be edited from the list,
// Delete ends the dialog with the lines chosen for deletion, and on the 3D member-machining drawing
// the chosen machinings' pick bodies are shown. The caller owns the machinings and reads the
// chosen lines' indices after the dialog.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/handmade/DlgListBox.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/HolzDialogIds.h"

#include <memory>
#include <vector>

class CBaseBearbeitung;

// One line of the list.
class CBearbeitung_Entry
{
public:
    // The line of the machining at the index of the list; a member that cannot be asked for is left
    // out.
    CBearbeitung_Entry(CBaseBearbeitung* pBearbeitung, int nIndex);
    virtual ~CBearbeitung_Entry() = default;

    // The text shown: number, first kind, first name, features, text, second kind, second name.
    CString GetZeile() const;

    // The index + 1 as "%4ld" followed by "- ".
    CString m_Nummer;
    int m_nIndex;
    CString m_ErsteArt;
    CString m_ZweiteArt;
    CString m_ErsterName;
    CString m_ZweiterName;
    CString m_Merkmale;
    CString m_Text;
};

class CDlgListBoxHolzbearbeitung : public CDlgListBox
{
public:
    static constexpr UINT IDD = IDD_HOLZ_BEARBEITUNGEN;
    // The results beside OK.
    static constexpr int kLoeschen = IDC_BL_LOESCHEN;
    static constexpr int kBearbeiten = IDC_BL_BEARBEITEN;
    static constexpr int kHilfe = IDC_LIST_HELP;
    static constexpr int kOrdnung = IDC_BL_ORDNUNG;
    static constexpr int kHolznummer = IDC_BL_HOLZNUMMER;
    static constexpr int kHolzSuche = IDC_BL_HOLZSUCHE;
    // The sort modes: by number, newest first; by the first member's name.
    enum Sortierung
    {
        kNachNummer = 0,
        kNachName = 1
    };

    // The machinings are the caller's; a line's data is the machining's index in the list.
    CDlgListBoxHolzbearbeitung(CWnd* pParent, const CString& title, const CString& label,
                               const std::vector<CPtr<CBaseBearbeitung>>& bearbeitungen);
    ~CDlgListBoxHolzbearbeitung() override;

    // Sorts the lines: by number descending, or by first name ascending (the numbers ascending among
    // equal names). Numbers compare as numbers, also past 9999.
    static void Sortiere(std::vector<std::unique_ptr<CBearbeitung_Entry>>& zeilen, int nModus);

    BOOL OnInitDialog() override;
    const std::vector<std::unique_ptr<CBearbeitung_Entry>>& GetZeilen() const { return m_Zeilen; }
    int GetSortierung() const { return m_nSortierung; }
    void SetSortierung(int nModus);
    // The machinings of the chosen lines, in the list's order; null for one gone meanwhile.
    std::vector<CBaseBearbeitung*> GetGewaehlteBearbeitungen() const;

protected:
    void OnAuswahl();
    void OnBearbeiten();
    void OnLoeschen();
    void OnOrdnung() { SetSortierung(kNachNummer); }
    void OnHolznummer() { SetSortierung(kNachName); }
    DECLARE_MESSAGE_MAP()

private:
    // The lines made again from the machinings, sorted, and handed to the list.
    void FuelleListe();

    const std::vector<CPtr<CBaseBearbeitung>>& m_Bearbeitungen;
    std::vector<std::unique_ptr<CBearbeitung_Entry>> m_Zeilen;
    int m_nSortierung = kNachNummer;
};

// CUebernahmeVonDialog ("Use from"): lists the other house sides of the current storey, or their
// following planes, or their sprocket planes, and copies the values of the chosen one into the
// current house side's roof-plane definition, its current following plane or its current
// sprocket plane. The storey is reached through the take-over source of the dialog frame; the
// candidates are known once the dialog is made, so a caller can see whether there is anything
// to choose before showing it.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/DialogIds.h"

#include <memory>
#include <vector>

// The place of a house side or of one of its planes in the current storey: the ground plan and
// its house side counted from 1, the following or sprocket plane counted from 1 (0: the side).
struct SUebernahmeOrt
{
    int nGrundriss = 0;
    int nSeite = 0;
    int nElement = 0;
};

// What the take-over reads and changes of the current storey.
class CUebernahmeQuelle
{
public:
    enum EArt
    {
        kHausseite = 1,
        kFolgeflaeche = 2,
        kAufschiebling = 3
    };

    virtual ~CUebernahmeQuelle() = default;
    virtual int GetGrundrissAnzahl() const = 0;
    virtual int GetHausseitenAnzahl(int nGrundriss) const = 0;
    // The following planes (kind 2) or sprocket planes (kind 3) of a house side.
    virtual int GetElementAnzahl(int nArt, int nGrundriss, int nSeite) const = 0;
    // The designation of the house side (element 0) or of its plane.
    virtual CString GetBezeichnung(int nArt, const SUebernahmeOrt& ort) const = 0;
    // The current house side with its current plane of the kind; ground plan 0 when there is none.
    virtual SUebernahmeOrt GetAktuell(int nArt) const = 0;
    // The current definition or plane of the kind takes over the values of the source; a
    // definition then shows the pages of its generated dialog that its (possibly new) plane kind
    // has.
    virtual void Uebernimm(int nArt, const SUebernahmeOrt& quelle) = 0;
};

class CUebernahmeVonDialog : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_UEBERNAHME_VON;
    static constexpr int kList = IDC_UEBERNAHME_LISTE;

    // A candidate of the list.
    using _uSearch = SUebernahmeOrt;

    explicit CUebernahmeVonDialog(int nArt);

    const std::vector<std::unique_ptr<_uSearch>>& GetKandidaten() const { return m_Kandidaten; }

    BOOL OnInitDialog() override;

protected:
    // Copies from the chosen candidate (nothing without one) and ends with OK.
    void OnOK() override;
    void OnDoubleClick();
    DECLARE_MESSAGE_MAP()

private:
    // The candidates in list order with their texts.
    std::vector<CString> SammleKandidaten();

    int m_nArt;
    std::vector<std::unique_ptr<_uSearch>> m_Kandidaten;
};

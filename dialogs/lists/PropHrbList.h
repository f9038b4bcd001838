// The pages of the timber-frame material list (CDlgHrbList): the floor page and the wall page. A
// page chooses what to list, keeps its choices in the settings entries of its section (stored on
// the sheet's OK, kept as they were on Cancel), and writes the list file next to the project file
// from its controls each time "Preview" or "Print" is pressed; the text editor shows or the printer
// prints it, neither waited for.
#pragma once

#include "dialogs/general/TextEditor.h"
#include "dialogs/lists/HrbListeInhalt.h"
#include "dialogs/settings/PropTamrol.h"

#include <functional>
#include <span>

class CDlgHrbList;
class CGeschoss;
class CHrbListText;
class CListBox;

// The text editor and the print service (dialogs/general/TextEditor.h) that the pages hand the
// written list to.
STextAusgabe HrbListStandardAusgabe();

class CPropHrbList : public CPropTamrol
{
public:
    // A settings entry and the control that shows it.
    struct SEintrag
    {
        const char* pszSchluessel;
        int nId;
    };

    // The sheet outlives the page and hides its OK button when the page initialises.
    CPropHrbList(UINT nIDTemplate, CDlgHrbList& sheet, STextAusgabe ausgabe);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Writes the list file from the controls; its path in rPfad. FALSE, the user told why, when the
    // project was never saved or the list could not be written; the file then stays as it was.
    BOOL SchreibeListe(CString& rPfad);

protected:
    // The page's entries, its third scope button, its list box and the group box around it.
    virtual std::span<const SEintrag> GetEintraege() const = 0;
    virtual int GetAuswahlKnopf() const = 0;
    virtual int GetListe() const = 0;
    virtual int GetListenGruppe() const = 0;
    // The body of the list, from the page's controls.
    virtual void SchreibeInhalt(CHrbListText& datei, const CBauvorhaben& projekt) = 0;
    // The caption of the list's group while it offers the page's own entries (floors or walls).
    virtual UINT GetEintragsTitel() const = 0;
    // Adds the storey's entries of the page's kind to the list box, each with its object as data.
    virtual void FuelleEintraege(CListBox& liste, const CGeschoss& geschoss) const = 0;

    // Enables the list box for the storeys or the chosen entries, then refills it.
    void Aktualisiere();
    EHrbUmfang GetUmfang() const;
    CListBox& GetListBox() const;
    // The item data of the chosen entries, in list order.
    template <class T> std::vector<T*> GewaehlteEintraege() const
    {
        std::vector<T*> eintraege;
        for (void* pEintrag : GewaehlteDaten())
            eintraege.push_back(static_cast<T*>(pEintrag));
        return eintraege;
    }
    // Refills the list box by the scope: nothing by project, the storeys, or the page's entries of
    // every storey.
    void FuelleListe();
    void FuelleGeschosse();

    void OnVorschau();
    void OnDrucken();
    void OnNachProjekt();
    void OnNachGeschoss();
    void OnNachAuswahl();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<void*> GewaehlteDaten() const;
    // Writes the list and hands it on; nothing is handed on when it could not be written.
    void GibAus(const std::function<BOOL(const CString&)>& ausgabe);

    CDlgHrbList& m_Sheet;
    STextAusgabe m_Ausgabe;
};

// The floor page (template 335): floors by project, by storey or chosen, of either kind or one.
class CPropHrbListBoden : public CPropHrbList
{
public:
    CPropHrbListBoden(CDlgHrbList& sheet, STextAusgabe ausgabe);
    // The page's choices as the writer reads them.
    SHrbBodenWahl GetWahl() const;

protected:
    std::span<const SEintrag> GetEintraege() const override;
    int GetAuswahlKnopf() const override;
    int GetListe() const override;
    int GetListenGruppe() const override;
    void SchreibeInhalt(CHrbListText& datei, const CBauvorhaben& projekt) override;
    UINT GetEintragsTitel() const override;
    void FuelleEintraege(CListBox& liste, const CGeschoss& geschoss) const override;
};

// The wall page (template 334): walls by project, by storey or chosen, inner walls, house sides or
// both.
class CPropHrbListWand : public CPropHrbList
{
public:
    CPropHrbListWand(CDlgHrbList& sheet, STextAusgabe ausgabe);
    SHrbWandWahl GetWahl() const;

protected:
    std::span<const SEintrag> GetEintraege() const override;
    int GetAuswahlKnopf() const override;
    int GetListe() const override;
    int GetListenGruppe() const override;
    void SchreibeInhalt(CHrbListText& datei, const CBauvorhaben& projekt) override;
    UINT GetEintragsTitel() const override;
    void FuelleEintraege(CListBox& liste, const CGeschoss& geschoss) const override;
};

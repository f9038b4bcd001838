// The general load values of the statics sheet: "General data" of the roof (CDlgGrundwerte) and of
// floors (CDlgGrundwerteBoden). Made, a dialog reads its values from the global settings (section
// Statik); numbers show 3 decimals, lengths are metre edits, every value set by the program. OK
// takes what was typed into the public values; the caller reads them and writes them back with
// SchreibeEinstellungen. Cancel leaves both values and settings as they were.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "dialogs/statics/StatikLager.h"
#include "sprache/common/ids/StatikIds.h"

#include <memory>
#include <vector>

// What the two dialogs share: the table of their edits and check boxes with their settings keys.
class CDlgStatikWerte : public CDlgStatikSchalter, public CEditCallback
{
public:
    BOOL OnInitDialog() override;
    // Every value and flag into its settings key; a load factor below 1 is first raised as the
    // edit check raises it, with its message.
    virtual void SchreibeEinstellungen();

protected:
    CDlgStatikWerte(UINT nIDTemplate, CWnd* pParentWnd);
    // Each binds a value (read from its key at once) to the control of the dialog.
    void Zahlfeld(UINT nId, const char* pKey, Zahl& wert);
    void Laengenfeld(UINT nId, const char* pKey, Double& wert);
    void Schalter(UINT nId, const char* pKey, int& bWert);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    // The value of a number edit with what was typed read in; null for another control.
    Zahl* LeseZahl(UINT nId);
    // Shows a changed value again in its edit.
    void ZeigeZahl(UINT nId);

private:
    // A value shown in an edit of its kind and kept under a settings key.
    template <class TWert, class TEdit> struct SFeld
    {
        UINT nId;
        const char* pKey;
        TWert* pWert;
        std::unique_ptr<TEdit> pEdit;
    };
    struct SSchalter
    {
        const char* pKey;
        int* pWert;
    };
    std::vector<SFeld<Zahl, CZahlEdit>> m_Zahlen;
    std::vector<SFeld<Double, CDblEdit>> m_Laengen;
    std::vector<SSchalter> m_Schalter;
};

class CDlgGrundwerte : public CDlgStatikWerte
{
public:
    static constexpr UINT IDD = IDD_STATIK_GRUNDWERTE;

    explicit CDlgGrundwerte(CWnd* pParentWnd);

    // A wind pressure factor or a snow valley increase factor below 1 becomes 1 as soon as its
    // edit reports it, with its message; the other edits are not checked.
    int OnChange(UINT nId) override;
    void SchreibeEinstellungen() override;

    // A load factor below 1 becomes 1 (set by the program) and the message is shown; whether it
    // was raised.
    static BOOL BegrenzeFaktor(Zahl& faktor, UINT nMeldung);

    Zahl m_Eindeckung;
    Zahl m_AusbauSparren;
    Zahl m_AusbauZange;
    Zahl m_Verkehrslast;
    Zahl m_Schneelast;
    Zahl m_Schneesackfaktor;
    Zahl m_Windlast;
    Double m_Schneesack;
    Double m_Bezugshoehe;
    Double m_MinKragarm;
    int m_bDachausbau = 0;
    int m_bMitSchneelast = 0;
    int m_bMitSchneesack = 0;
};

class CDlgGrundwerteBoden : public CDlgStatikWerte
{
public:
    static constexpr UINT IDD = IDD_STATIK_GRUNDWERTE_BODEN;

    explicit CDlgGrundwerteBoden(CWnd* pParentWnd);

    Zahl m_AusbauBalken;
    Zahl m_VerkehrslastBalken;
    Double m_Lagerabstand;
    Double m_MinKragarm;
};

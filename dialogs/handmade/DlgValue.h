// The value entry dialogs: one, two, three or four numbers (lengths or angles) asked with a title,
// a group caption and a label and unit beside each field, all named by language string ids (0 or
// an id the library lacks leaves a text empty; a text for a control the template lacks is skipped).
// The caller builds one on its stack and runs it modally: only OK writes the values back.
#pragma once

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "platform/ui/Dialog.h"
#include "sprache/common/ids/DialogIds.h"

#include <array>
#include <vector>

// One value, a Double or a Winkel; with a check box when a flag is given.
class CDlgValue : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_VALUE;

    // The value must outlive the dialog.
    CDlgValue(CWnd* pParentWnd, UINT nTitel, UINT nGruppe, UINT nText, UINT nEinheit, CBasisWert* pWert);

    // The texts; the number edit bound to a Double, the angle edit to anything else. A field that
    // shows its own unit hides the caller's unit text, which would stand over it.
    BOOL OnInitDialog() override;
    // The field into the value, the check box into the flag. An emptied field is no value: it is told
    // by the label's name, the field takes the focus and the dialog stays open.
    void OnOK() override;

    // Whether the field edits an angle: the angle edit is bound, not the number edit.
    BOOL IstWinkel() const { return m_Winkel.GetSafeHwnd() != nullptr; }

protected:
    // The same dialog on another template, with empty texts.
    CDlgValue(UINT nIDTemplate, CBasisWert* pWert, CWnd* pParentWnd);

    UINT m_nTitel = 0, m_nGruppe = 0, m_nText = 0, m_nEinheit = 0;
    UINT m_nCheckText = 0;
    // The caller's one-byte flag; null for a dialog without a check box.
    BYTE* m_pFlag = nullptr;

private:
    // The edit bound to the value.
    CNumberEdit& Feld() { return IstWinkel() ? static_cast<CNumberEdit&>(m_Winkel) : m_Zahl; }

    CBasisWert* m_pWert;
    CDblEdit m_Zahl;
    CAngleEdit m_Winkel;
};

class CDlgValue_mit_Check : public CDlgValue
{
public:
    static constexpr UINT IDD = IDD_VALUE_CHECK;

    // The box starts as the flag is and writes its state back on OK.
    CDlgValue_mit_Check(CWnd* pParentWnd, UINT nTitel, UINT nGruppe, UINT nText, UINT nEinheit, UINT nCheckText,
                        CBasisWert* pWert, BYTE* pFlag);
};

// Plain numbers (lengths in metres) of the caller, one field each.
class CDlgLaengen : public CDlgTamrol
{
public:
    struct SEintrag
    {
        UINT nText, nEinheit;
        double* pZahl;
    };
    // The controls of an entry: label, edit, unit (0 for none).
    struct SFelder
    {
        int nText, nEdit, nEinheit;
    };

    BOOL OnInitDialog() override;
    // Every field into its number, in the order of the entries.
    void OnOK() override;

protected:
    CDlgLaengen(UINT nIDTemplate, CWnd* pParentWnd, UINT nTitel, UINT nGruppe, std::vector<SEintrag> eintraege,
                std::vector<SFelder> felder);

private:
    UINT m_nTitel, m_nGruppe;
    std::vector<SEintrag> m_Eintraege;
    std::vector<SFelder> m_Felder;
    std::vector<CDblEdit> m_Edits;
};

class CDlgValue2 : public CDlgLaengen
{
public:
    static constexpr UINT IDD = IDD_VALUE2;
    static constexpr SFelder kFelder[] = {{1446, 1447, 1448}, {1450, 1449, 1451}};

    CDlgValue2(CWnd* pParentWnd, UINT nTitel, UINT nGruppe, UINT nText1, UINT nEinheit1, double* pZahl1, UINT nText2,
               UINT nEinheit2, double* pZahl2);
};

// Its template has no unit statics: the edits show their own units.
class CDlg3Value : public CDlgLaengen
{
public:
    static constexpr UINT IDD = IDD_VALUE3_LAENGEN;
    static constexpr SFelder kFelder[] = {{1446, 1447, 0}, {1450, 1449, 0}, {1453, 1452, 0}};

    CDlg3Value(CWnd* pParentWnd, UINT nTitel, UINT nGruppe, UINT nText1, UINT nEinheit1, double* pZahl1, UINT nText2,
               UINT nEinheit2, double* pZahl2, UINT nText3, UINT nEinheit3, double* pZahl3);
};

// N lengths that a derived dialog fills before the dialog is shown and reads afterwards.
template <int N> class TDlgValueN : public CDialog
{
public:
    BOOL OnInitDialog() override;
    // Every field into its member once each field that must be above zero is; else the first that
    // is not is told by its label, takes the focus and the dialog stays open.
    void OnOK() override;

    UINT m_nTitel = 0;
    std::array<UINT, N> m_Texte{};
    std::array<UINT, N> m_Einheiten{};
    std::array<Double, N> m_Werte;
    std::array<bool, N> m_Positiv{};

protected:
    TDlgValueN(UINT nIDTemplate, CWnd* pParentWnd, std::array<int, N> texte, std::array<int, N> edits,
               std::array<int, N> einheiten);

private:
    std::array<int, N> m_TextIds, m_EditIds, m_EinheitIds;
    std::array<CDblEdit, N> m_Edits;
};

class CDlgValue3 : public TDlgValueN<3>
{
public:
    static constexpr UINT IDD = IDD_VALUE3;
    explicit CDlgValue3(CWnd* pParentWnd);
};

// Its unit statics stay as the template has them.
class CDlgValue4 : public TDlgValueN<4>
{
public:
    static constexpr UINT IDD = IDD_VALUE4;
    explicit CDlgValue4(CWnd* pParentWnd);
};

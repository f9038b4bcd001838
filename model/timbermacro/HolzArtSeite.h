// IHolzArtSeite: what a member kind of the timber macro needs of the page that shows it. The page
// has one set of controls for every kind: four value edits left and right, seven check boxes, the
// division-kind, connection and start-of-division radio groups and the first-stud distance.
#pragma once

#include "platform/base/String.h"
#include "sprache/common/ids/SettingsIds.h"

class IHolzArtSeite
{
public:
    // Control ids of the page.
    enum
    {
        kAktivieren = IDC_HM_AKTIVIEREN,
        kMaterial = IDC_HM_MATERIAL,
        kNivellierMaterial = IDC_HM_NIVELLIER,
        kErsteCheckBox = IDC_HM_CHECK_1,
        kErsterTeilungsRadio = IDC_HM_TEILUNG_1,
        kZusatzCheckBox = IDC_HM_ZUSATZ
    };
    static constexpr int kLinkeEdits[4] = {IDC_HM_WERT_L1, IDC_HM_WERT_L2, IDC_HM_WERT_L3, IDC_HM_WERT_L4};
    static constexpr int kRechteEdits[4] = {IDC_HM_WERT_R1, IDC_HM_WERT_R2, IDC_HM_WERT_R3, IDC_HM_WERT_R4};
    static constexpr int kLinkeLabels[4] = {IDC_HM_LABEL_L1, IDC_HM_LABEL_L2, IDC_HM_LABEL_L3,
                                            IDC_HM_LABEL_L4};
    static constexpr int kRechteLabels[4] = {IDC_HM_LABEL_R1, IDC_HM_LABEL_R2, IDC_HM_LABEL_R3,
                                             IDC_HM_LABEL_R4};

    virtual ~IHolzArtSeite() = default;

    virtual bool IsTimberFrameMode() const = 0;
    // Rows 1 to 4; any other row sets nothing and reads 0.0.
    virtual double GetLeftValue(int nRow) const = 0;
    virtual void SetLeftValue(int nRow, double dValue) = 0;
    virtual double GetRightValue(int nRow) const = 0;
    virtual void SetRightValue(int nRow, double dValue) = 0;
    virtual double GetFirstStudDistance() const = 0;
    virtual void SetFirstStudDistance(double dValue) = 0;
    // Radio 1 to 5, 0 when none is checked.
    virtual int GetDivisionKind() const = 0;
    virtual void SetDivisionKind(int nRadio) = 0;
    // Codes 0 to 5 and 0 to 3; none checked reads as 0.
    virtual int GetConnection() const = 0;
    virtual void SetConnection(int nCode) = 0;
    virtual int GetDivisionStart() const = 0;
    virtual void SetDivisionStart(int nCode) = 0;
    virtual void SetMaterialShown(bool bShown) = 0;
    virtual void SetConnectionShown(bool bShown) = 0;
    virtual void SetDivisionStartShown(bool bShown) = 0;

    virtual bool IsButtonChecked(int nId) const = 0;
    virtual void SetButtonCheck(int nId, bool bCheck) = 0;
    // The language text of the string id, or the given text, as the control's text.
    virtual void SetDlgItemTextId(int nId, int nStringId) = 0;
    virtual void SetDlgItemTextStr(int nId, const CString& text) = 0;
    // A number edit is enabled together with its unit label.
    virtual void EnableControl(int nId, bool bEnable) = 0;
};

// CDialogTarget: the stored model object whose typed values a generated dialog edits. It registers
// its values under the dialog's item ids in a value map of its own, and the dialog ends through it:
// EndData on OK, DOnRollBack on Cancel. Values link back to the target that registered them; the
// link empties itself when the target dies. Model objects derive from it, so it lives with the
// values below the model; the dialog description and the generated dialog come with the dialogs,
// which show it from the layers above.
#pragma once

#include "core/store/DataBaseObject.h"

class CBasisWert;
class CValueMap;

class CDialogTarget : public CDataBaseObject
{
    DECLARE_SERIAL(CDialogTarget)
public:
    CDialogTarget() = default;
    ~CDialogTarget() override;
    CDialogTarget(const CDialogTarget&) = delete;
    CDialogTarget& operator=(const CDialogTarget&) = delete;

    // After the stored-object part a version word, 1; another version read is a bad schema.
    void Serialize(CArchive& ar) override;

    // Builds the value map anew: the base's RegisterWerte makes it empty, and each class with
    // values overrides CreateValueMap to call the base and then register its own values.
    virtual void CreateValueMap();
    // Makes an empty value map; overrides register their values with AddWert and set each value's
    // owner to this target.
    virtual void RegisterWerte();
    virtual void DeleteValueMap();
    // Clears the changed flag of every registered value; 0.
    virtual int ClearChanged();
    // The user confirmed the dialog; 0 takes the values over, another answer keeps it open.
    virtual int EndData(UINT nCBID, void* uData);
    // A command button of the dialog; 0 lets the command run.
    virtual int OnDialogButton(UINT nID);
    // The user cancelled the dialog after its values were put back; the target undoes the rest.
    virtual BOOL DOnRollBack(UINT nCBID, void* uData);

    // Registers the value under the item id in the value map, which must exist; 1.
    int AddWert(int nId, CBasisWert* pWert);
    // DOnRollBack, then the value map goes; its answer.
    BOOL RollBackAndClose(UINT nCBID, void* uData);
    CValueMap* GetValueMap() const { return m_pValueMap; }

    // Set while the target's generated dialog is shown; the value map clears it when the dialog
    // takes the values over.
    BOOL m_bInDialog = FALSE;

private:
    CValueMap* m_pValueMap = nullptr;
};
DECLARE_RUNTIME_CLASS_OF(CDialogTarget)

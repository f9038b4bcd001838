// A division position as a row of the division grid: its cells are the position's texts and an
// edit of a cell goes to the position. The row watches its position: once the position is gone the
// row shows nothing and takes no edit.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/grid/GridWizTabelle.h"
#include "model/computation/TeilungsPosition.h"

class CTeilungsPositionsZeile : public CGridWizElement
{
public:
    explicit CTeilungsPositionsZeile(CTeilungsPosition& position) : m_pPosition(&position) {}

    CString GetText(const CGridWizTabelle& tabelle, int nSpalte) const override;
    // The owner's answer to an edited cell of the row.
    void OnValueChanged(int nSpalte, const CString& text);
    // Null once the position is gone.
    CTeilungsPosition* GetPosition() const { return m_pPosition; }

private:
    CPtr<CTeilungsPosition> m_pPosition;
};

#include "dialogs/grid/TeilungsPositionsZeile.h"

CString CTeilungsPositionsZeile::GetText(const CGridWizTabelle& /*tabelle*/, int nSpalte) const
{
    return m_pPosition->GetCellText(nSpalte);
}

void CTeilungsPositionsZeile::OnValueChanged(int nSpalte, const CString& text)
{
    m_pPosition->OnValueChanged(nSpalte, text);
}

#include "dialogs/grid/TeilungsPositionsZeile.h"

CString CTeilungsPositionsZeile::GetText(const CGridWizTabelle& /*tabelle*/, int nSpalte) const
{
    return m_pPosition ? m_pPosition->GetCellText(nSpalte) : CString();
}

void CTeilungsPositionsZeile::OnValueChanged(int nSpalte, const CString& text)
{
    if (m_pPosition)
        m_pPosition->OnValueChanged(nSpalte, text);
}

#include "values/target/DialogTarget.h"

#include "core/VersionWord.h"
#include "values/BasisWert.h"
#include "values/target/ValueMap.h"

IMPLEMENT_SERIAL(CDialogTarget, CDataBaseObject, 1)

CDialogTarget::~CDialogTarget()
{
    delete m_pValueMap;
}

void CDialogTarget::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

void CDialogTarget::CreateValueMap()
{
    RegisterWerte();
}

void CDialogTarget::RegisterWerte()
{
    DeleteValueMap();
    m_pValueMap = new CValueMap(this);
}

void CDialogTarget::DeleteValueMap()
{
    delete m_pValueMap;
    m_pValueMap = nullptr;
}

int CDialogTarget::ClearChanged()
{
    if (m_pValueMap)
        for (int i = 0; i < m_pValueMap->GetCount(); ++i)
            if (CBasisWert* pWert = m_pValueMap->GetValue(i))
                pWert->m_Changed = false;
    return 0;
}

int CDialogTarget::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    return ClearChanged();
}

int CDialogTarget::OnDialogButton(UINT /*nID*/)
{
    return 0;
}

BOOL CDialogTarget::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)
{
    return FALSE;
}

int CDialogTarget::AddWert(int nId, CBasisWert* pWert)
{
    return m_pValueMap->Add(nId, pWert);
}

BOOL CDialogTarget::RollBackAndClose(UINT nCBID, void* uData)
{
    const BOOL bResult = DOnRollBack(nCBID, uData);
    DeleteValueMap();
    return bResult;
}

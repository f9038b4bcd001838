#include "model/computation/TeilungsOptionen.h"

#include "core/VersionWord.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CTeilungsOptionen, CDialogTarget, 1)

CTeilungsOptionen::CTeilungsOptionen(const CTeilungsOptionen& andere) : CDialogTarget()
{
    *this = andere;
}

CTeilungsOptionen& CTeilungsOptionen::operator=(const CTeilungsOptionen& andere)
{
    m_Kanten = andere.m_Kanten;
    m_Knicke = andere.m_Knicke;
    m_Nachbarn = andere.m_Nachbarn;
    m_Wert40145 = andere.m_Wert40145;
    m_Wert40146 = andere.m_Wert40146;
    m_UeberKanten = andere.m_UeberKanten;
    return *this;
}

void CTeilungsOptionen::Serialize(CArchive& ar)
{
    CDialogTarget::Serialize(ar);
    // Version 2 holds the same values.
    SerializeVersion(ar, 1, 2, 1);
    SerializeItems(ar, m_Kanten, m_Knicke, m_Nachbarn, m_Wert40145, m_Wert40146, m_UeberKanten);
}

void CTeilungsOptionen::RegisterWerte()
{
    CDialogTarget::RegisterWerte();
    const std::pair<UINT, Int*> werte[] = {{40083, &m_Kanten},    {40084, &m_Knicke},    {40086, &m_Nachbarn},
                                           {40145, &m_Wert40145}, {40146, &m_Wert40146}, {40087, &m_UeberKanten}};
    AddWerte(werte);
}

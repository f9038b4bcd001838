/*
 * Copies, stores and registers a division's six switches. The assignment, Serialize and
 * RegisterWerte each list them by hand, so a further switch has to be added to all three, or it is
 * lost in copies, missing from stored data or unknown to the dialog. The copy constructor goes
 * through the assignment and needs no list of its own.
 */
#include "model/computation/TeilungsOptionen.h"

#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"
#include "values/target/DialogTargetTeil.h"

IMPLEMENT_SERIAL(CTeilungsOptionen, CDialogTarget, 1)

CTeilungsOptionen::CTeilungsOptionen(const CTeilungsOptionen& andere) : CDialogTarget()
{
    *this = andere;
}

CTeilungsOptionen& CTeilungsOptionen::operator=(const CTeilungsOptionen& andere)
{
    if (this == &andere)
        return *this;
    CDialogTarget::operator=(andere);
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
    // Version 2 holds the same values.
    SerializeTeilVersion(ar, 1, 2, 1);
    // This order is the stored format; exchanging two values would swap the switches of data
    // already written.
    SerializeItems(ar, m_Kanten, m_Knicke, m_Nachbarn, m_Wert40145, m_Wert40146, m_UeberKanten);
}

void CTeilungsOptionen::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void CTeilungsOptionen::RegisterWerte()
{
    const std::pair<UINT, Int*> werte[] = {
        {IDS_TEILUNGSOPTION_KANTEN, &m_Kanten},     {IDS_TEILUNGSOPTION_KNICKE, &m_Knicke},
        {IDS_TEILUNGSOPTION_NACHBARN, &m_Nachbarn}, {IDS_TEILUNGSOPTION_VIERTE, &m_Wert40145},
        {IDS_TEILUNGSOPTION_FUENFTE, &m_Wert40146}, {IDS_TEILUNGSOPTION_UEBER_KANTEN, &m_UeberKanten}};
    AddWerte(werte);
}

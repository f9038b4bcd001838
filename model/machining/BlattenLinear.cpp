#include "model/machining/BlattenLinear.h"

#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"

IMPLEMENT_SERIAL(CBlatten_Linear, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)

CBlatten_Linear::CBlatten_Linear(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2)
{
    AddToDataBase(FALSE);
    AddHolz(holz1);
    AddHolz(holz2);
    SetUserBearbeitung(1);
    holz1.Aktualisieren(TRUE);
    holz2.Aktualisieren(TRUE);
}

void CBlatten_Linear::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

#include "model/machining/BaseBearbeitung.h"

IMPLEMENT_DYNAMIC(CBaseBearbeitung, CDialogTarget)

namespace
{
int s_nErzeugt = 0;
} // namespace

CBaseBearbeitung::CBaseBearbeitung() : m_nNummer(++s_nErzeugt) {}

#include "sheets/BlattUmgebung.h"

#include "sheets/FrameSheet.h"

CFrameSheet* GetAktivesBlatt()
{
    return CBlattUmgebung::Get().GetAktivesBlatt();
}

/*
 * Every lookup comes down to LoadStr, which writes its target only on success; the functions
 * returning a text rely on that and ignore its answer.
 */
#include "values/text/LanguageStrings.h"

BOOL LoadStr(CString* pTarget, UINT nId)
{
    if (!pTarget)
        return TRUE;
    CString text;
    if (!text.LoadString(nId))
        return FALSE;
    *pTarget = text;
    return TRUE;
}

BOOL LoadStr2(CString* pTarget1, UINT nId1, CString* pTarget2, UINT nId2)
{
    // Both calls run before the results are combined, since && would skip the second after a
    // failure.
    const BOOL ok1 = LoadStr(pTarget1, nId1);
    const BOOL ok2 = LoadStr(pTarget2, nId2);
    return ok1 && ok2;
}

BOOL LoadStr3(CString* pTarget1, UINT nId1, CString* pTarget2, UINT nId2, CString* pTarget3, UINT nId3)
{
    const BOOL ok12 = LoadStr2(pTarget1, nId1, pTarget2, nId2);
    const BOOL ok3 = LoadStr(pTarget3, nId3);
    return ok12 && ok3;
}

CString LoadLanguageString(UINT nId)
{
    CString text;
    LoadStr(&text, nId);
    return text;
}

CString WindowTextOfId(UINT nId)
{
    // Preset, so a failed load leaves this text standing.
    CString text(kMissingWindowText);
    LoadStr(&text, nId);
    return text;
}

#include "values/text/ListenName.h"

#include "values/text/LanguageStrings.h"

CString GetListenName(UINT nId)
{
    const CString text = LoadLanguageString(nId);
    for (const char cEnde : {'\n', ';'})
        if (const int nEnde = text.Find(cEnde); nEnde >= 0)
            return text.Left(nEnde);
    return text.Left(5);
}

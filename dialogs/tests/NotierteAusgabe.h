// Stand-ins of the text editor and the print service that note the reports they are handed.
#pragma once

#include "dialogs/general/TextEditor.h"

#include <vector>

struct SNotierteAusgabe
{
    // Both answer that they started.
    STextAusgabe Ausgabe()
    {
        return {[this](const CString& pfad)
                {
                    gezeigt.push_back(pfad);
                    return TRUE;
                },
                [this](const CString& pfad)
                {
                    gedruckt.push_back(pfad);
                    return TRUE;
                }};
    }

    std::vector<CString> gezeigt;
    std::vector<CString> gedruckt;
};

// The dialog environment of the tests that notes the notices it would show.
#pragma once

#include "values/target/DialogUmgebung.h"

#include <vector>

class CNotierteMeldungen : public CDialogUmgebung
{
public:
    void ReportFault(LPCTSTR lpszText) override { m_Meldungen.emplace_back(lpszText); }
    std::vector<CString> m_Meldungen;
};

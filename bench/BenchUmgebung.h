// What the program's document answers the model in the benchmarks, without windows: its project,
// and every box the user would see kept as a failure of the benchmark.
#pragma once

#include "model/groundplan/GrundrissUmgebung.h"

#include <string>

class CBenchUmgebung : public CGrundrissUmgebung
{
public:
    CBauvorhaben* GetBauvorhaben() const override { return m_pProjekt; }
    void ZeigeHinweis(UINT nText, UINT) override { Melde("note " + std::to_string(nText)); }
    void ZeigeText(const CString& text) override { Melde(static_cast<LPCTSTR>(text)); }
    void ZeigeFehler(UINT nFehler, const CString& text) override
    {
        Melde("error " + std::to_string(nFehler) + ": " + static_cast<LPCTSTR>(text));
    }
    BOOL FrageJaNein(const CString&) override { return TRUE; }
    void Melde(const std::string& text)
    {
        if (m_strMeldung.empty())
            m_strMeldung = text;
    }

    CBauvorhaben* m_pProjekt = nullptr;
    std::string m_strMeldung;
};

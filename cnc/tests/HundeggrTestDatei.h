// The P8/P10 machine data file of the tests: its records as lines, its error-file lines as texts.
#pragma once

#include "cnc/writers/HundeggrDatei.h"

#include <string>
#include <vector>

class CTestDatei : public CHundeggrDatei
{
public:
    using CHundeggrDatei::CHundeggrDatei;

    void Melde(const CString& text) override { m_Fehler.push_back(text); }

    std::vector<std::string> m_Zeilen;
    std::vector<CString> m_Fehler;

protected:
    void Ausgeben(std::string_view zeile) override { m_Zeilen.emplace_back(zeile); }
};

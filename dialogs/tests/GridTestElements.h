// A numbered row element and an owner that logs every notification as a line of text, for the tests
// of the grid table.
#pragma once

#include "dialogs/grid/GridWizTabelle.h"

#include <string>
#include <vector>

class GridTestElement : public CGridWizElement
{
public:
    explicit GridTestElement(int n) : m_n(n) {}
    CString GetText(const CGridWizTabelle&, int nSpalte) const override
    {
        CString text;
        text.Format("e%d.%d", m_n, nSpalte);
        return text;
    }
    int m_n;
};

// Records every notification as a line of text.
class GridTestOwner : public CGridWizCallback
{
public:
    void OnValueChanged(CGridWizTabelle&, CGridWizElement* p, int nSpalte, const CString& text) override
    {
        Log("value " + Name(p) + " " + std::to_string(nSpalte) + " " + std::string(text));
    }
    void OnInsertElement(CGridWizTabelle&, CGridWizElement* p) override { Log("insert " + Name(p)); }
    void OnDeleteElement(CGridWizTabelle&, CGridWizElement* p) override { Log("delete " + Name(p)); }
    void OnZeilenwechsel(CGridWizTabelle&, CGridWizElement* pAlt, CGridWizElement* pNeu) override
    {
        Log("row " + Name(pAlt) + " " + Name(pNeu));
    }
    void OnCloseTabelle(CGridWizTabelle&) override { Log("close"); }

    std::vector<std::string> m_Log;

private:
    static std::string Name(const CGridWizElement* p)
    {
        return p ? std::to_string(static_cast<const GridTestElement*>(p)->m_n) : "null";
    }
    void Log(const std::string& line) { m_Log.push_back(line); }
};

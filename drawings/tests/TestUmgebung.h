// A program around the drawings for their tests: the active sheet's areas, a storey bar that selects
// storeys by name, the projects, the members' rough lengths and the folder of the rendered picture.
// Objects of the class CGeschossObjekt belong to their one storey.
#pragma once

#include "core/ScopedInstall.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Holz.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

class CGeschossObjekt : public CGraphObj
{
public:
    explicit CGeschossObjekt(CGeschoss* pGeschoss, WORD wLayer = 4) : m_pGeschoss(pGeschoss)
    {
        SetLayer(wLayer);
    }
    // Not owned; GehoertZuGeschoss compares the address alone.
    CGeschoss* m_pGeschoss;
};

class CTestUmgebung : public CZeichnungsUmgebung
{
public:
    int GetBereichAnzahl() const override { return static_cast<int>(m_Bereiche.size()); }
    // at() throws std::out_of_range for an index past the end, and for a negative one too, since
    // the cast makes it huge.
    CArbeitsBereich* GetBereich(int nIndex) const override
    {
        return m_Bereiche.at(static_cast<std::size_t>(nIndex));
    }
    BOOL HatGeschossBar() const override { return m_bGeschossBar; }
    CBauvorhaben* GetBlattProjekt() const override { return m_pBlattProjekt; }
    CBauvorhaben* GetDokumentProjekt() const override { return m_pDokumentProjekt; }
    BOOL IsGewaehlt(const CGeschoss& geschoss) const override
    {
        // With the flag set the question itself fails, so a test can see how its caller copes with
        // an exception.
        if (m_bLeisteKaputt)
            throw std::runtime_error("storey bar gone");
        // The name decides, so two storeys of one name are selected together. m_pGewaehlt is set
        // separately and does not follow this set.
        return m_Gewaehlt.count(static_cast<LPCTSTR>(geschoss.GetName())) != 0;
    }
    CGeschoss* GetGewaehltesGeschoss() const override { return m_pGewaehlt; }
    BOOL GehoertZuGeschoss(const CGraphObj& objekt, const CGeschoss& geschoss) const override
    {
        // An object of another class belongs to no storey and gives FALSE.
        const auto* pObjekt = dynamic_cast<const CGeschossObjekt*>(&objekt);
        return pObjekt && pObjekt->m_pGeschoss == &geschoss;
    }
    std::vector<double> GetRohlaengen(const CHolz& holz) const override
    {
        // A member without an entry has no rough lengths: the answer is an empty vector.
        const auto it = m_Rohlaengen.find(&holz);
        return it == m_Rohlaengen.end() ? std::vector<double>() : it->second;
    }
    // The kind asked for is noted, but the answer is the same path for every kind.
    CString GetPfad(int nArt) const override
    {
        m_Pfadarten.push_back(nArt);
        return m_Pfad;
    }

    std::vector<CArbeitsBereich*> m_Bereiche;
    BOOL m_bGeschossBar = TRUE;
    BOOL m_bLeisteKaputt = FALSE;
    CBauvorhaben* m_pBlattProjekt = nullptr;
    CBauvorhaben* m_pDokumentProjekt = nullptr;
    std::set<std::string> m_Gewaehlt;
    CGeschoss* m_pGewaehlt = nullptr;
    std::map<const CHolz*, std::vector<double>> m_Rohlaengen;
    CString m_Pfad;
    mutable std::vector<int> m_Pfadarten;

private:
    // Declared last, so the fields above are ready before this object is handed over and are
    // destroyed only after the installation ends.
    CScopedInstall<const CZeichnungsUmgebung> m_Install{this};
};

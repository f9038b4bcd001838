#include "dialogs/grid/GridWizTabelle.h"

#include "platform/base/Profile.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace
{
const char* const SECTION = "Gridtabelle";

CString Schluessel(int nTabNr)
{
    CString key;
    key.Format("TabNr%d", nTabNr);
    return key;
}
} // namespace

GridTabellenPosition LeseTabellenPosition(const CString& profile, int nTabNr)
{
    char text[128] = {};
    GetPrivateProfileString(SECTION, Schluessel(nTabNr), "30,667,30, 300", text, sizeof text, profile);
    GridTabellenPosition gelesen;
    char rest = 0;
    if (std::sscanf(text, "%d,%d,%d,%d%c", &gelesen.left, &gelesen.right, &gelesen.top, &gelesen.bottom,
                    &rest) != 4 ||
        gelesen.right <= gelesen.left || gelesen.bottom <= gelesen.top)
        return {};
    return gelesen;
}

void SchreibeTabellenPosition(const CString& profile, int nTabNr, const GridTabellenPosition& position)
{
    CString text;
    text.Format("%d,%d,%d,%d", position.left, position.right, position.top, position.bottom);
    WritePrivateProfileString(SECTION, Schluessel(nTabNr), text, profile);
}

CGridWizTabelle::CGridWizTabelle(int nTabNr, CGridWizCallback& owner) : m_nTabNr(nTabNr), m_Owner(owner) {}

CGridWizTabelle::~CGridWizTabelle()
{
    m_Owner.OnCloseTabelle(*this);
}

CGridWizElement* CGridWizTabelle::GetElementInZeile(int nZeile) const
{
    return nZeile >= 1 && nZeile <= GetAnzahl() ? m_Elemente[static_cast<size_t>(nZeile - 1)] : nullptr;
}

CString CGridWizTabelle::GetZellenText(int nZeile, int nSpalte) const
{
    const CGridWizElement* pElement = GetElementInZeile(nZeile);
    if (!pElement)
        return CString();
    if (nSpalte == 0)
    {
        CString nummer;
        nummer.Format("%d", nZeile);
        return nummer;
    }
    return pElement->GetText(*this, nSpalte - 1);
}

void CGridWizTabelle::SetSpaltenFlag(int nSpalte, int nFlag)
{
    if (nSpalte >= 0 && nSpalte < static_cast<int>(m_SpaltenFlags.size()))
        m_SpaltenFlags[static_cast<size_t>(nSpalte)] = nFlag;
}

void CGridWizTabelle::GridZelleBearbeitet(int nZeile, int nSpalte, const CString& text)
{
    m_Edits.push_back({nZeile, nSpalte, text});
}

void CGridWizTabelle::GridTextFuerAuswahl(const CString& text)
{
    for (const GridBereich& bereich : m_Auswahl)
        for (int nZeile = bereich.nErsteZeile; nZeile <= bereich.nLetzteZeile; ++nZeile)
            for (int nSpalte = bereich.nErsteSpalte; nSpalte <= bereich.nLetzteSpalte; ++nSpalte)
                GridZelleBearbeitet(nZeile, nSpalte, text);
}

GridBereich CGridWizTabelle::GridZelleGewaehlt(int nZeile, int nSpalte, int nBisZeile)
{
    const bool bEineZeile = nSpalte < 0 || nSpalte >= static_cast<int>(m_SpaltenFlags.size()) ||
                            m_SpaltenFlags[static_cast<size_t>(nSpalte)] == 0;
    const int nBis = bEineZeile ? nZeile : nBisZeile;
    m_nAktSpalte = nSpalte;
    m_nAktZeile = nZeile;
    return {std::min(nZeile, nBis), std::max(nZeile, nBis), nSpalte, nSpalte};
}

void CGridWizTabelle::GridZeilenGeloescht(int nErste, int nAnzahl)
{
    m_nDeleteErste = nErste;
    m_nDeleteAnzahl = nAnzahl;
    m_Auswahl.clear();
}

void CGridWizTabelle::OnEditNachricht()
{
    // The owner may change the rows while it answers: each edit finds its element only now.
    const std::vector<SEdit> edits = std::exchange(m_Edits, {});
    for (const SEdit& edit : edits)
        if (CGridWizElement* pElement = GetElementInZeile(edit.nZeile))
            m_Owner.OnValueChanged(*this, pElement, edit.nSpalte - 1, edit.text);
}

void CGridWizTabelle::OnDeleteNachricht()
{
    const int nErste = m_nDeleteErste;
    const int nAnzahl = m_nDeleteAnzahl;
    m_nDeleteAnzahl = 0;
    // From the last row up, so that the rows still to come keep their elements.
    for (int k = nAnzahl - 1; k >= 0; --k)
    {
        const int nZeile = nErste + k;
        CGridWizElement* pElement = GetElementInZeile(nZeile);
        if (!pElement)
            continue;
        m_Elemente.erase(m_Elemente.begin() + (nZeile - 1));
        m_Owner.OnDeleteElement(*this, pElement);
    }
}

void CGridWizTabelle::OnZeilenNachricht(int nZeile)
{
    m_Owner.OnZeilenwechsel(*this, GetElementInZeile(m_nAktZeile), GetElementInZeile(nZeile));
}

bool CGridWizTabelle::IstMarkiert(int nZeile) const
{
    for (const GridBereich& bereich : m_Auswahl)
        if (bereich.EnthaeltZeile(nZeile))
            return true;
    return false;
}

void CGridWizTabelle::OnInsertTaste()
{
    CGridWizElement* pNach = nullptr;
    for (int nZeile = GetAnzahl(); nZeile >= 1 && !pNach; --nZeile)
        if (IstMarkiert(nZeile))
            pNach = GetElementInZeile(nZeile);
    m_Owner.OnInsertElement(*this, pNach);
}

int CGridWizTabelle::GetMarkierte(std::vector<CGridWizElement*>& elemente, bool bMarkiert) const
{
    elemente.clear();
    for (int nZeile = GetAnzahl(); nZeile >= 1; --nZeile)
        if (IstMarkiert(nZeile) == bMarkiert)
            elemente.push_back(GetElementInZeile(nZeile));
    return static_cast<int>(elemente.size());
}

int CGridWizTabelle::GetZellenAnzahl() const
{
    int nZellen = 0;
    for (const GridBereich& bereich : m_Auswahl)
        nZellen += (bereich.nLetzteZeile - bereich.nErsteZeile + 1) *
                   (bereich.nLetzteSpalte - bereich.nErsteSpalte + 1);
    return nZellen;
}

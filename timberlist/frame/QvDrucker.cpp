/*
 * Keeps the printer profiles together with one pointer per printer choice into them. The flags
 * inside the profiles are what is saved; the pointers are derived from them. Whatever replaces
 * profiles or changes flags must therefore end in Pruefe, which makes flags and pointers agree
 * again.
 */
#include "timberlist/frame/QvDrucker.h"

#include "dialogs/printer/PrinterProfileFile.h"

#include <iterator>

void CQvDrucker::Lade(const CString& strPfad)
{
    m_Gewaehlt = {};
    LoadPrinterProfileFile(strPfad, kPrinterKindLists, m_Profile);
    Pruefe();
}

BOOL CQvDrucker::Speichere(const CString& strPfad) const
{
    return SavePrinterProfileFile(strPfad, m_Profile);
}

void CQvDrucker::Uebernimm(const CPrinterProfileList& profile)
{
    m_Gewaehlt = {};
    m_Profile.RemoveAll();
    for (int i = 0; i < profile.GetSize(); ++i)
    {
        // Copies, because Pruefe and Waehle write flags into the profiles and must not change the
        // caller's.
        const CRefPointer<CPrinterSettings> pKopie = new CPrinterSettings(*profile.GetAt(i));
        m_Profile.Add(pKopie);
    }
    Pruefe();
}

void CQvDrucker::Pruefe()
{
    for (std::size_t nWahl = 0; nWahl < m_Gewaehlt.size(); ++nWahl)
    {
        CRefPointer<CPrinterSettings>& gewaehlt = m_Gewaehlt[nWahl];
        gewaehlt = nullptr;
        for (int i = 0; i < m_Profile.GetSize(); ++i)
        {
            CPrinterSettings* pProfil = m_Profile.GetAt(i);
            int& nFlag = pProfil->m_nFurther[nWahl];
            if (!nFlag)
                continue;
            // With the flags 0, 1, 1 the second profile is chosen and the third loses its flag.
            if (gewaehlt)
                nFlag = 0;
            else
                gewaehlt = pProfil;
        }
        // Without profiles the pointer stays null, and GetDrucker then returns null for a valid
        // kind too.
        if (!gewaehlt && m_Profile.GetSize() > 0)
        {
            gewaehlt = m_Profile.GetAt(0);
            gewaehlt->m_nFurther[nWahl] = 1;
        }
    }
}

void CQvDrucker::Waehle(int nWahl, int nIndex)
{
    if (nWahl < 0 || nWahl >= static_cast<int>(m_Gewaehlt.size()) || nIndex < 0 ||
        nIndex >= m_Profile.GetSize())
        return;
    for (int i = 0; i < m_Profile.GetSize(); ++i)
        m_Profile.GetAt(i)->m_nFurther[static_cast<std::size_t>(nWahl)] = i == nIndex ? 1 : 0;
    Pruefe();
}

bool CQvDrucker::WaehleBefehl(UINT nBefehl)
{
    for (int nWahl = 0; nWahl < static_cast<int>(std::size(kErsterBefehl)); ++nWahl)
    {
        const UINT nErster = kErsterBefehl[nWahl];
        // The third command of a range has the offset 2 and chooses the profile at index 2. The
        // command counts as handled even when there are fewer profiles and Waehle changes nothing.
        if (nBefehl >= nErster && nBefehl < nErster + kBefehleJeWahl)
        {
            Waehle(nWahl, static_cast<int>(nBefehl - nErster));
            return true;
        }
    }
    return false;
}

CPrinterSettings* CQvDrucker::GetDrucker(int nDruckArt) const
{
    switch (nDruckArt)
    {
    case 1:
    case 4:
        return m_Gewaehlt[kHolzliste];
    case 2:
        return m_Gewaehlt[kLagerholz];
    case 3:
        return m_Gewaehlt[kSaegewerk];
    default:
        return nullptr;
    }
}

/*
 * Writes and reads the same eleven-line record, so HwsText and LeseHws must keep the same line
 * order. Writing builds the whole text in memory and leaves the file to the caller. Reading
 * appends a row once all its lines are in, and tells a regular end from a damaged file by where
 * the end of the file is met.
 */
#include "timberlist/exchange/HwsDatei.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"
#include "timberlist/utility/Felder.h"

#include <cstdio>
#include <memory>

namespace
{
// One value line: the format fills the quotes, the line ends in CR LF.
template <class... Werte> void HwsZeile(std::string& text, const char* pszFormat, Werte... werte)
{
    char puffer[512];
    // snprintf answers the length the full text needs, without the terminator. Up to 511
    // characters fit the buffer; a text of 600 is printed again into a string of 601.
    const int n = std::snprintf(puffer, sizeof puffer, pszFormat, werte...);
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof puffer)
        text.append(puffer, static_cast<std::size_t>(n));
    else
    {
        std::string lang(static_cast<std::size_t>(n) + 1, '\0');
        std::snprintf(lang.data(), lang.size(), pszFormat, werte...);
        text.append(lang.data(), static_cast<std::size_t>(n));
    }
    text += "\r\n";
}

CString HwsBezeichnung(const CRowHolz& holz)
{
    // Description "Rafter", item number "12", prefix "N" and profile "F" give "Rafter 12 N/F". The
    // two blanks are written even when the parts around them are empty.
    CString strText = holz.m_strBezeichnung + " " + holz.m_strArtikelNummer + " ";
    if (!holz.m_strProfilPraefix.IsEmpty())
        strText += holz.m_strProfilPraefix + "/";
    return strText + holz.m_strProfil;
}
} // namespace

std::string HwsText(const CQvDoc& liste)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(liste.GetRowCount()) * 160 + 64);
    HwsZeile(text, "\"%s\"", liste.m_Projekt.m_strName.GetString());
    HwsZeile(text, "\"%s\"", liste.m_Projekt.m_Daten[CTransferInfo::kListenDatum].m_strText.GetString());
    HwsZeile(text, "\"%ld\"", static_cast<long>(liste.GetRowCount()));
    for (int i = 1; i <= liste.GetRowCount(); ++i)
    {
        const CRowHolz* pHolz = liste.GetHolz(i);
        // Comments and sums are passed over but still use up their index, so the numbers written
        // can have gaps: a sum in row 2 gives 1, 3.
        if (!pHolz)
            continue;
        const double dLaenge = pHolz->GetEffectiveLength();
        HwsZeile(text, "\" %ld\"", static_cast<long>(i));
        HwsZeile(text, "\" %ld\"", static_cast<long>(pHolz->m_nStueck));
        HwsZeile(text, "\"%s\"", HwsBezeichnung(*pHolz).GetString());
        HwsZeile(text, "\" %s\"", pHolz->m_strSchnittKlasse.GetString());
        // Metres become centimetres: 0.12 is written as 12.000000.
        HwsZeile(text, "\" %lf\"", pHolz->m_dBreite * 100.0);
        HwsZeile(text, "\" %lf\"", pHolz->m_dHoehe * 100.0);
        HwsZeile(text, "\" %lf\"", dLaenge);
        HwsZeile(text, "\"%s\"", "");
        HwsZeile(text, "\" %lf\"", pHolz->m_dVolumen);
        // Pieces times effective length: 10 pieces of 4.5 m give 45.
        HwsZeile(text, "\" %lf\"", pHolz->m_nStueck * dLaenge);
        HwsZeile(text, "\" %lf\"", pHolz->m_dOberflaeche);
    }
    return text;
}

HwsLesen LeseHws(CQvDoc& liste, const CString& strPfad)
{
    CStdioFile datei;
    if (!datei.Open(strPfad, CFile::modeRead | CFile::typeText))
        return HwsLesen::kNichtGeoeffnet;
    CQvDienste& dienste = CQvDienste::Get();
    try
    {
        liste.m_Projekt.m_strName = LeseFeld(datei);
        liste.m_Projekt.m_Daten[CTransferInfo::kListenDatum].m_strText = LeseFeld(datei);
        // The row count is read and dropped. It includes rows that have no record, so it could not
        // steer the loop.
        LeseFeld(datei);
        for (;;)
        {
            // This inner try covers just the record's index line. The end of the file met on any
            // later line goes to the outer handler and makes the file damaged.
            try
            {
                LeseFeld(datei);
            }
            catch (CFileException* pEnde)
            {
                // The end of the file where the next record would begin ends the list.
                if (pEnde->m_cause != CFileException::endOfFile)
                    throw;
                // The framework throws its exceptions as pointers, so the handler that ends one
                // must delete it. One thrown on is deleted by the outer handler instead.
                pEnde->Delete();
                return HwsLesen::kGelesen;
            }
            auto pHolz = std::make_unique<CRowHolz>();
            pHolz->SetCount(LeseFeldInt(datei), nullptr);
            // The joined text comes back whole as the timber type; it is not split into its parts
            // again.
            pHolz->SetTimberType(LeseFeld(datei));
            LeseFeld(datei);
            pHolz->SetWidth(LeseFeldDouble(datei) / 100.0, nullptr);
            pHolz->SetHeight(LeseFeldDouble(datei) / 100.0, nullptr);
            pHolz->SetLength(LeseFeldDouble(datei), nullptr);
            // Skips the empty value, volume, total length and surface. They must still be read, so
            // that the next pass starts on an index line and a record cut short here is not
            // appended.
            for (int nUebrige = 0; nUebrige < 4; ++nUebrige)
                LeseFeld(datei);
            const CRowHolz& holz = static_cast<CRowHolz&>(*liste.InsertRow(std::move(pHolz), -1));
            dienste.AddKombination(holz.m_strSchnittKlasse, holz.m_strQualitaetsKlasse);
        }
    }
    catch (CException* pFehler)
    {
        pFehler->Delete();
        return HwsLesen::kBeschaedigt;
    }
}

// A printed list on the "Print to File" printer: its pages counted by the dry run, printed into a
// PDF file as the view prints them, and read back with the PDF tools.
#pragma once

#include "platform/base/Process.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PrinterDevice.h"
#include "timberlist/printing/QvDruck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

struct SDruckPdf
{
    int nGezaehlt = 0;
    int nGedruckt = 0;
    // pdftotext's text in the order drawn, blanks as they stand.
    std::string text;
};

inline SDruckPdf DruckeInPdf(CDruckListe& liste, const CString& strPdf,
                             const CQvSeitenEinstellung& seite = {}, short nPapier = DMPAPER_A4)
{
    SDruckPdf ergebnis;
    DEVMODE modus = PrinterDefaultDevMode(kPrintToFileDevice);
    modus.dmPaperSize = nPapier;
    CDC dc;
    EXPECT_TRUE(dc.CreateDC(kPrintToFileDriver, kPrintToFileDevice, nullptr, &modus));
    DOCINFO doc;
    doc.lpszDocName = "Liste";
    doc.lpszOutput = strPdf;
    ergebnis.nGezaehlt = ZaehleSeiten(dc, liste, nullptr, seite);
    liste.Zuruecksetzen();
    EXPECT_NE(dc.StartDoc(&doc), SP_ERROR);
    bool bWeiter = true;
    for (int nSeite = 1; bWeiter && nSeite <= ergebnis.nGezaehlt; ++nSeite)
    {
        dc.StartPage();
        bWeiter = DruckeSeite(dc, liste, nullptr, seite, nSeite, ergebnis.nGezaehlt);
        dc.EndPage();
        ergebnis.nGedruckt = nSeite;
    }
    EXPECT_NE(dc.EndDoc(), SP_ERROR);
    CString strText;
    DWORD nCode = 1;
    AfxReadProgramOutput({"pdftotext", "-raw", strPdf, "-"}, strText, &nCode);
    EXPECT_EQ(nCode, 0u);
    ergebnis.text = strText.GetString();
    return ergebnis;
}

// The pages the list takes on the file printer, by the dry run alone.
inline int ZaehleSeitenAufDatei(CDruckListe& liste, const CQvSeitenEinstellung& seite = {},
                                short nPapier = DMPAPER_A4)
{
    DEVMODE modus = PrinterDefaultDevMode(kPrintToFileDevice);
    modus.dmPaperSize = nPapier;
    CDC dc;
    EXPECT_TRUE(dc.CreateDC(kPrintToFileDriver, kPrintToFileDevice, nullptr, &modus));
    return ZaehleSeiten(dc, liste, nullptr, seite);
}

// The text of one page of the PDF file.
inline std::string SeitenText(const CString& strPdf, int nSeite)
{
    CString strText, strSeite;
    strSeite.Format("%d", nSeite);
    AfxReadProgramOutput({"pdftotext", "-raw", "-f", strSeite, "-l", strSeite, strPdf, "-"}, strText);
    return strText.GetString();
}

// The dark pixels of the first page rendered in grey at 100 dots an inch.
inline long DunklePunkte(const CString& strPdf, const CString& strPraefix)
{
    DWORD nCode = 1;
    AfxStartProgram({"pdftoppm", "-gray", "-r", "100", "-f", "1", "-l", "1", strPdf, strPraefix}, TRUE,
                    &nCode);
    std::FILE* pBild = std::fopen(strPraefix + "-1.pgm", "rb");
    if (!pBild)
        return -1;
    int nBreite = 0, nHoehe = 0, nTiefe = 0;
    long nDunkel = 0;
    if (std::fscanf(pBild, "P5 %d %d %d", &nBreite, &nHoehe, &nTiefe) == 3 && std::fgetc(pBild) != EOF)
        for (long i = 0; i < static_cast<long>(nBreite) * nHoehe; ++i)
            nDunkel += std::fgetc(pBild) < 128;
    std::fclose(pBild);
    return nDunkel;
}

// A printed list on the "Print to File" printer: its pages counted by the dry run, printed into a
// PDF file as the view prints them, and read back with the PDF tools.
#pragma once

#include "platform/base/Process.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PrinterDevice.h"
#include "timberlist/printing/QvDruck.h"

#include <gtest/gtest.h>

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

// The list pages as an independent reader sees them: the standard library's HTML parser reads an
// exported page into its rows, each the decoded texts of its cells separated by "|", and fails when
// a row or cell is left open or a line does not end in CR LF; each picture is opened with PIL.
#pragma once

#include "platform/base/Process.h"
#include "platform/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Reads the page with the standard library's HTML parser: one line per row, the cells' decoded
// texts separated by "|", every row and cell closed; the pictures named.
inline constexpr const char* kLeser = R"(
import sys
from html.parser import HTMLParser
class Leser(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.zeilen, self.zeile, self.zelle, self.offen, self.bilder = [], None, None, [], []
    def handle_starttag(self, tag, attrs):
        if tag == 'img':
            self.bilder.append(dict(attrs)['src'])
            return
        self.offen.append(tag)
        if tag == 'tr': self.zeile = []
        if tag == 'td': self.zelle = ''
    def handle_endtag(self, tag):
        assert self.offen and self.offen[-1] == tag, (tag, self.offen)
        self.offen.pop()
        if tag == 'td': self.zeile.append(self.zelle); self.zelle = None
        if tag == 'tr': self.zeilen.append(self.zeile); self.zeile = None
    def handle_data(self, data):
        if self.zelle is not None: self.zelle += data
seite = open(sys.argv[1], 'rb').read()
assert b'\n' not in seite.replace(b'\r\n', b''), 'CR LF line ends'
leser = Leser()
leser.feed(seite.decode('ascii'))
leser.close()
assert leser.offen == [], leser.offen
for z in leser.zeilen: print('|'.join(z))
for b in leser.bilder:
    from PIL import Image
    import os
    bild = Image.open(os.path.join(os.path.dirname(sys.argv[1]), b))
    print('IMG', b, bild.format, bild.size[0], bild.size[1])
)";

inline std::vector<std::string> LiesHtml(const CString& pfad)
{
    CString ausgabe;
    DWORD dwEnde = 1;
    EXPECT_EQ(AfxReadProgramOutput({"/usr/bin/python3", "-c", kLeser, pfad}, ausgabe, &dwEnde),
              ERROR_SUCCESS);
    EXPECT_EQ(dwEnde, 0u);
    std::vector<std::string> zeilen;
    std::string rest = static_cast<LPCTSTR>(ausgabe);
    for (std::size_t n; (n = rest.find('\n')) != std::string::npos; rest.erase(0, n + 1))
        zeilen.push_back(rest.substr(0, n));
    return zeilen;
}

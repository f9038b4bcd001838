// The start of a program to its first mapped top-level window on the display, timed from outside:
// the watch listens to the screen's root window before it starts the program, so that nothing the
// program does early goes uncounted. Built only into the start benchmark, never into the programs.
#pragma once

#include <sys/resource.h>

#include <memory>
#include <string>
#include <vector>

class CFensterStartUhr
{
public:
    // The display the DISPLAY variable names; IsBereit tells whether it opened.
    CFensterStartUhr();
    ~CFensterStartUhr();
    CFensterStartUhr(const CFensterStartUhr&) = delete;
    CFensterStartUhr& operator=(const CFensterStartUhr&) = delete;

    bool IsBereit() const;

    struct Messung
    {
        // From the start of the process to its first top-level window mapped; negative when the
        // program ended or gave no window within the time allowed.
        double dSekunden = -1.0;
        // The program's own peak memory and processor time, read when it has been ended.
        rusage nutzung{};
    };
    // Starts the program with its arguments (the first one its path) in the given environment
    // additions, waits for its window and ends it.
    Messung Starte(const std::vector<std::string>& argumente, const std::vector<std::string>& umgebung,
                   double dHoechstensSekunden);

private:
    struct CAnzeige;
    std::unique_ptr<CAnzeige> m_pAnzeige;
};

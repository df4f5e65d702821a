#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.hpp"

namespace engine {

// How a damaged file is read. strict refuses the whole file; lenient, for files where a default is
// better than nothing (the settings), keeps every sound section and key and drops the rest.
enum class IniParse { strict, lenient };

// An INI file of named sections, the form of the settings and save files: read it, change keys,
// save it back. Saving keeps every section and key it does not touch, in their order, and goes
// through atomic_write, so the previous version stays beside the file as its backup. Section and
// key names compare without regard to case.
//
// Reals are written as plain numbers in the shortest form that reads back to the same double.
// Texts are written raw when they are plain, so older and outside readers still read them; any
// other text is escaped so that it can neither break the file nor forge a key or a section:
//   \\  a backslash          \n  a line feed         \r  a carriage return
//   \xHH  the byte HH (hex): any other control character, a byte that is not part of valid UTF-8,
//         and a space, tab or double quote at either end (which readers trim or strip).
// '[', '=', ';' and quotes inside a text need nothing: with the line breaks escaped a value is
// always one line, and only the start of a line can open a section or a key. read_text undoes
// the escaping, and also drops one pair of enclosing double quotes, as older writers put them
// around texts. A backslash not starting one of the forms above is read as itself.
class IniFile {
public:
    IniFile();
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    // Loads a file, falling back to its backup when the file is missing or refused. A file that
    // does not exist (nor its backup) loads as an empty file and reports success with missing()
    // true. A file that cannot be read, or is not INI text (binary data, not UTF-8, lines that are
    // neither a section, a key nor a comment), is refused; the contents are then empty. Either way
    // path() is set for a later save().
    //
    // Lenient: a file or backup that passes the strict test is taken as above. When neither does,
    // the file itself (or, when it cannot be read, its backup) is salvaged: lines holding NUL bytes
    // or bytes that are not UTF-8 and lines that are neither a section, a key nor a comment are
    // dropped, and so are the keys under a section line without its closing ']' (they belong to
    // no section that can be named, and would otherwise land in the one before). Only a file that
    // cannot be read at all is refused. dropped_lines() says how many lines were lost.
    Result open(const std::string& path, IniParse parse = IniParse::strict);
    int dropped_lines() const { return dropped_lines_; }
    bool missing() const { return missing_; }
    bool loaded_backup() const { return loaded_backup_; }
    const std::string& path() const { return path_; }

    // Replaces the contents with the given text, under the same rules as open().
    Result from_text(std::string_view text, IniParse parse = IniParse::strict);
    std::string to_text() const;
    // Writes to path() (which must be set); save_as also makes `path` the file's path.
    Result save() const;
    Result save_as(const std::string& path);

    // A missing key, or a value that is not a finite decimal number, gives `fallback`.
    double read_real(std::string_view section, std::string_view key, double fallback) const;
    std::string read_text(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Return false, changing nothing, for a name that cannot be stored (empty, holding a line
    // break or NUL, a key holding '=' or starting with '[', ';' or '#', a section holding ']',
    // space at either end) and, for write_real, for infinities and NaN, which would poison the
    // next load.
    bool write_real(std::string_view section, std::string_view key, double value);
    bool write_text(std::string_view section, std::string_view key, std::string_view text);

    bool section_exists(std::string_view section) const;
    bool key_exists(std::string_view section, std::string_view key) const;
    // True when something was deleted.
    bool delete_section(std::string_view section);
    bool delete_key(std::string_view section, std::string_view key);
    // The section names in file order.
    std::vector<std::string> sections() const;

    // Tests whether a text is INI text this class accepts, saying where it is not.
    static Result check_text(std::string_view text);
    // The lenient salvage on its own: the text with every unsound line dropped.
    static std::string salvage_text(std::string_view text, int* dropped = nullptr);

private:
    // Replaces the contents with text whose check gave `checked`; a failed check leaves them empty.
    Result load(std::string_view text, Result checked);

    struct Store;
    std::unique_ptr<Store> store_;
    std::string path_;
    bool missing_ = false;
    bool loaded_backup_ = false;
    int dropped_lines_ = 0;
};

// The escaping above, on its own.
std::string ini_escape(std::string_view text);
std::string ini_unescape(std::string_view stored);

}  // namespace engine

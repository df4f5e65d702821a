/*
 * Registers a writer that gathers the look and equipment sheet jobs, then lets the sink fetch each
 * file's name and painted image by index.
 */
#include "tools/artgen/character/sheets.hpp"
#include "tools/artgen/painters/painters.hpp"

namespace artgen {

void add_character_files(Registry& r) {
    r.file_writers.push_back([](FileSink& sink) {
        std::vector<character::SheetJob> jobs;
        character::add_look_sheets(jobs);
        character::add_equipment_sheets(jobs);
        sink.save_all(jobs.size(), [&](std::size_t i) { return std::make_pair(jobs[i].file, jobs[i].paint()); });
    });
}

}  // namespace artgen

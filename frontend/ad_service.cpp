/*
 * Keeps the ad state in a few flags and answers each accepted load by queuing a failure report,
 * which waits in pending_ until take_reports hands it over. A successful start must come first,
 * since loads before it are ignored.
 */
#include "frontend/ad_service.hpp"

#include <memory>

#ifndef QUORLAN_AD_APP_ID
#define QUORLAN_AD_APP_ID ""
#endif
#ifndef QUORLAN_AD_BANNER_ID
#define QUORLAN_AD_BANNER_ID ""
#endif

namespace ads {

namespace {
std::unique_ptr<AdService> service = std::make_unique<AdService>();
}  // namespace

std::string_view ad_application_id() {
    return QUORLAN_AD_APP_ID;
}

std::string_view ad_banner_unit_id() {
    return QUORLAN_AD_BANNER_ID;
}

bool AdService::start(std::string_view application_id) {
    if (started_ || application_id.empty()) return false;
    started_ = true;
    return true;
}

bool AdService::banner_add(std::string_view unit_id) {
    if (!started_ || banner_exists_ || unit_id.empty()) return false;
    banner_exists_ = true;
    banner_wanted_ = false;
    banner_x_ = banner_y_ = 0;
    ++banners_added_;
    // Offline no banner is ever filled.
    pending_.push_back({ReportKind::banner_failed});
    return true;
}

void AdService::banner_move(int x, int y) {
    if (!banner_exists_) return;
    banner_x_ = x;
    banner_y_ = y;
}

void AdService::banner_show() {
    if (banner_exists_) banner_wanted_ = true;
}

void AdService::banner_hide() {
    banner_wanted_ = false;
}

// Each call after the start queues its own report, so two loads before a poll give two failures.
void AdService::interstitial_load() {
    if (!started_) return;
    interstitial_ready_ = false;
    pending_.push_back({ReportKind::interstitial_failed});
}

bool AdService::interstitial_show() {
    if (!interstitial_ready_) return false;
    interstitial_ready_ = false;
    return true;
}

std::vector<AdReport> AdService::take_reports() {
    std::vector<AdReport> out;
    // The swap leaves pending_ empty, so a report is handed out once.
    out.swap(pending_);
    return out;
}

AdService& ad_service() {
    return *service;
}

void reset_ad_service() {
    // The old object is destroyed here, so a reference kept from an earlier ad_service() call
    // dangles.
    service = std::make_unique<AdService>();
}

}  // namespace ads

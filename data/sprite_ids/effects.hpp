#pragma once

// Stable sprite numbers of effects and particles (1300-1499).
namespace spr {
// Particle shapes: white on clear, 64 x 64 with the origin in the middle, so that a particle's size
// of 1 shows the shape at 64 px and its colour tints it.
constexpr int particle_flame = 1300;
constexpr int particle_smoke = 1301;
constexpr int particle_ring = 1302;  // circle outline: rain splashes, growing rings
constexpr int particle_line = 1303;  // streak along +x: flame sparks of the explosion, snow
constexpr int particle_puff = 1304;  // cloud puff
constexpr int particle_spark = 1305;
constexpr int particle_pixel = 1306;  // a single dot: stars
constexpr int particle_disk = 1307;
constexpr int particle_flare = 1308;
constexpr int particle_cloud = 1309;  // large soft cloud of the cloud layer
// Bursts where something is hit: each particle shows one frame, picked at random.
constexpr int blood_burst = 1320;
constexpr int poison_burst = 1321;
// Marks left on the ground, one look per frame, centred.
constexpr int blood_decal = 1330;
constexpr int scorch_mark = 1331;
// The bomb's fireball; the explosion object itself is invisible and only uses its size for the
// emitter's region, but the frames are there for anything that wants to show one.
constexpr int explosion = 1340;
// Projectiles point east (direction 0) and turn about their middle.
constexpr int arrow = 1350;
constexpr int bomb = 1351;
// The fishing float: frames 0 to 2 bob while waiting, 3 to 6 dip while a fish bites.
constexpr int fishing_float = 1352;
// Cave drips: a streak flying east with its origin at its head, turned along its flight; its splat.
constexpr int drip = 1360;
constexpr int drip_splat = 1361;
constexpr int raindrop = 1362;
constexpr int snowflake = 1363;
// The rain's splash: a particle shape like the ring above, but with a wall thick enough to show
// when the splash is drawn a few pixels across.
constexpr int rain_splash = 1364;
// The snow's streak: a line along +x like the one above, thick enough to show at a tenth of its size.
constexpr int snow_streak = 1365;
}  // namespace spr

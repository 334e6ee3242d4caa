-- wrk script of bench/server_load.sh: the World Top Ten "board top 10" read
-- as the game sends it (a percent-encoded form body "gid=<board>").
wrk.method = "POST"
wrk.path = "/wtgames.php"
wrk.body = "gid=" .. (os.getenv("BOARD") or "811")
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.headers["User-Agent"] = "VavAverEvadid"

-- One machine-readable line after wrk's own report.
function done(summary, latency, requests)
   local seconds = summary.duration / 1e6
   local failed = summary.errors.connect + summary.errors.read + summary.errors.write
                  + summary.errors.timeout + summary.errors.status
   io.write(string.format("RESULT requests_per_s=%.0f p50_ms=%.2f p99_ms=%.2f max_ms=%.2f requests=%d failed=%d\n",
                          summary.requests / seconds, latency:percentile(50) / 1000,
                          latency:percentile(99) / 1000, latency.max / 1000,
                          summary.requests, failed))
end

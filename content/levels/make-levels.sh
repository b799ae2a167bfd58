#!/usr/bin/env bash
# Regenerates the level files from the plan below with seatwise-levels
# generate (each level from its own seed, so one line can be redone alone).
# Usage: content/levels/make-levels.sh path/to/seatwise-levels [only-this-key]
# The files are sources: after running, review them, then commit.
set -euo pipefail
TOOL="$1"
ONLY="${2:-}"
cd "$(dirname "$0")/../.."
BASIC=男,女,老头,老奶,男孩,女孩
PETS=男,女,老头,老奶,男孩,女孩,猫,狗
ALL=男,女,老头,老奶,男孩,女孩,猫,狗,怪物,特殊
# key scene mapId mapName persons given kinds maxTier countdown given-seats
PLAN="
main/001 dining 101 Main_001 8 0 $BASIC 2 0 1,2,3,4,5,6
main/002 train 102 Main_002 6 3 $BASIC 2 0 -
main/003 dining 103 Main_003 6 2 $BASIC 2 0 -
main/004 office 104 Main_004 6 2 $BASIC 2 0 -
main/005 picnic 105 Main_005 6 1 $PETS 2 60 -
main/006 train 106 Main_006 6 1 $PETS 2 0 -
main/007 dining 107 Main_007 8 2 $PETS 2 0 -
main/008 office 108 Main_008 8 2 $PETS 2 0 -
main/009 classroom 109 Main_009 8 2 $BASIC 2 0 -
main/010 picnic 110 Main_010 6 1 $PETS 3 60 -
main/011 bus 111 Main_011 8 2 $PETS 2 0 -
main/012 dining 112 Main_012 8 1 $PETS 3 0 -
main/013 cinema 113 Main_013 8 1 $PETS 2 0 -
main/014 train 114 Main_014 6 0 $PETS 3 0 -
main/015 office 115 Main_015 8 1 $PETS 3 90 -
main/016 classroom 116 Main_016 10 2 $PETS 2 0 -
main/017 wedding 117 Main_017 8 2 $PETS 2 0 -
main/018 bus 118 Main_018 10 2 $PETS 3 0 -
main/019 dining 119 Main_019 8 1 $ALL 3 0 -
main/020 cinema 120 Main_020 10 2 $PETS 3 90 -
main/021 picnic 121 Main_021 6 1 $ALL 3 0 -
main/022 classroom 122 Main_022 12 2 $PETS 3 0 -
main/023 office 123 Main_023 8 0 $ALL 3 0 -
main/024 wedding 124 Main_024 12 3 $PETS 3 0 -
main/025 train 125 Main_025 6 0 $ALL 3 90 -
main/026 bus 126 Main_026 12 2 $ALL 3 0 -
main/027 cinema 127 Main_027 12 2 $ALL 3 0 -
main/028 dining 128 Main_028 8 0 $ALL 3 0 -
main/029 classroom 129 Main_029 14 2 $ALL 3 0 -
main/030 wedding 130 Main_030 12 3 $ALL 3 120 -
main/031 office 131 Main_031 8 0 $ALL 3 0 -
main/032 bus 132 Main_032 14 2 $ALL 3 0 -
main/033 cinema 133 Main_033 14 2 $ALL 3 0 -
main/034 picnic 134 Main_034 6 1 $ALL 3 0 -
main/035 classroom 135 Main_035 16 2 $ALL 3 120 -
main/036 wedding 136 Main_036 14 3 $ALL 3 0 -
main/037 train 137 Main_037 6 0 $ALL 4 0 -
main/038 bus 138 Main_038 16 2 $ALL 3 0 -
main/039 cinema 139 Main_039 16 2 $ALL 3 0 -
main/040 dining 140 Main_040 8 0 $ALL 4 150 -
main/041 classroom 141 Main_041 16 1 $ALL 3 0 -
main/042 wedding 142 Main_042 16 3 $ALL 3 0 -
main/043 office 143 Main_043 8 0 $ALL 4 0 -
main/044 cinema 144 Main_044 18 2 $ALL 3 0 -
main/045 bus 145 Main_045 16 1 $ALL 4 150 -
main/046 classroom 146 Main_046 16 0 $ALL 4 0 -
main/047 wedding 147 Main_047 18 3 $ALL 4 0 -
main/048 cinema 148 Main_048 20 1 $ALL 4 0 -
main/049 bus 149 Main_049 16 0 $ALL 4 0 -
main/050 cinema 150 Main_050 20 0 $ALL 4 180 -
story/1-1 dining 201 Story_1_1 8 2 $PETS 2 0 -
story/1-2 picnic 202 Story_1_2 6 1 $PETS 2 0 -
story/1-3 dining 203 Story_1_3 8 1 $PETS 3 0 -
story/1-4 office 204 Story_1_4 8 1 $PETS 3 0 -
story/1-5 dining 205 Story_1_5 8 0 $ALL 3 90 -
story/2-1 classroom 211 Story_2_1 10 2 $BASIC 2 0 -
story/2-2 classroom 212 Story_2_2 12 2 $BASIC 3 0 -
story/2-3 bus 213 Story_2_3 12 2 $BASIC 3 0 -
story/2-4 classroom 214 Story_2_4 14 2 $PETS 3 0 -
story/2-5 classroom 215 Story_2_5 16 2 $PETS 3 120 -
story/3-1 wedding 221 Story_3_1 10 3 $PETS 2 0 -
story/3-2 dining 222 Story_3_2 8 1 $PETS 3 0 -
story/3-3 wedding 223 Story_3_3 12 3 $ALL 3 0 -
story/3-4 wedding 224 Story_3_4 14 3 $ALL 3 0 -
story/3-5 wedding 225 Story_3_5 18 3 $ALL 3 150 -
story/4-1 train 231 Story_4_1 6 1 $PETS 2 0 -
story/4-2 bus 232 Story_4_2 12 2 $ALL 3 0 -
story/4-3 train 233 Story_4_3 6 0 $ALL 3 0 -
story/4-4 cinema 234 Story_4_4 16 2 $ALL 3 0 -
story/4-5 train 235 Story_4_5 6 0 $ALL 4 90 -
daily/1 dining 1 Daily_1 8 1 $ALL 3 0 -
daily/2 picnic 2 Daily_2 6 1 $ALL 3 0 -
daily/3 train 3 Daily_3 6 0 $ALL 3 0 -
daily/4 office 4 Daily_4 8 0 $ALL 3 0 -
daily/5 classroom 5 Daily_5 14 2 $ALL 3 0 -
daily/6 bus 6 Daily_6 14 2 $ALL 3 0 -
daily/7 cinema 7 Daily_7 16 2 $ALL 3 0 -
daily/8 wedding 8 Daily_8 14 3 $ALL 3 0 -
"
while read -r key scene mapId mapName persons given kinds tier countdown seats; do
  [ -z "$key" ] && continue
  [ -n "$ONLY" ] && [ "$ONLY" != "$key" ] && continue
  mkdir -p "content/levels/$(dirname "$key")"
  args=(generate --scene "$scene" --map-id "$mapId" --map-name "$mapName" --persons "$persons"
        --kinds "$kinds" --max-tier "$tier" --assets assets --levels-dir content/levels
        --out "content/levels/$key.json")
  if [ "$seats" != "-" ]; then args+=(--given-seats "$seats")
  # Wedding tables are round and alike: a given person at each table breaks the symmetry.
  elif [ "$scene" = wedding ]; then args+=(--given-per-group 1)
  else args+=(--given "$given"); fi
  if [ "$countdown" != "0" ]; then args+=(--difficult "$countdown"); fi
  done_=0
  for seed in $(seq "$mapId" 7 $((mapId + 7 * 40))); do
    if "$TOOL" "${args[@]}" --seed "$seed" >/dev/null 2>"/tmp/make-levels.err"; then done_=1; break; fi
  done
  if [ "$done_" = 0 ]; then echo "FAILED $key: $(tail -1 /tmp/make-levels.err)"; exit 1; fi
  echo "$key: seed $seed, $(head -1 /tmp/make-levels.err)"
done <<< "$PLAN"

#!/usr/bin/env bash
# Earning coins by tapping the Earth and spending them on tapping power in the
# real game, with real clicks; both are saved when the player leaves.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
start_playing

# Each tap on the Earth earns the coins per tap; leaving banks them.
open_coin_shop
expect_shown "Get More Coins" "after:Earn by tapping Earth" "1 coin per tap"
go_tapping
expect_shown Earth "about:Coins of this visit" 0
tap_earth 5 1
leave Earth
expect_line 2 5
expect_shown "Get More Coins" "after:Total Coins:" 5
pass "five taps at one coin per tap bank five coins"

# An upgrade costs twice the level and adds a coin per tap; leaving the shop
# saves it.
upgrade_tapping_power
expect_shown "Get More Coins" "after:Total Coins:" 3
expect_shown "Get More Coins" "after:Upgrade Tapping Power" "Level 2"
expect_shown "Get More Coins" "after:Level 2" "4 coins"
expect_shown "Get More Coins" "after:Earn by tapping Earth" "2 coins per tap"
leave "Get More Coins"
expect_line 2 3
expect_line 11 2
expect_line 12 2
pass "an upgrade to level 2 costs 2 coins and is saved on leaving the shop"

# The next visit earns at the new rate.
open_coin_shop
go_tapping
tap_earth 2 2
leave Earth
expect_line 2 7
pass "after the upgrade each tap earns two coins"

quit_game

# 石田：テレビドラマのAD。ドジばかりで、いつもクビの一歩手前。
# 石田の絵：0 笑顔、1 困り顔、2 怒り、3 驚き、5 キメ顔、6 考え中、7 泣き。

== 石田 0
@show Right 石田 7
男: うぅ…このままだと終わりだ…。
@show Left サブ 0
@jump Left
サブ: おいおい、闇金屋の前で\n「終わりだ」はシャレに\nならねぇぞ。どうした？
@show Right 石田 1
@jump Right
男: あっ、すみません…\n僕、ドラマのADなんですけど、\n明日の撮影の小道具を\nなくしちゃって…。
@jump Left
サブ: 小道具？\n何をなくしたんだ。
@jump Right
男: 成金社長の役者さんが\n両腕にジャラジャラつける、\n高級腕時計です…。
@jump Left
サブ: ジャラジャラって…\n何本だよ。
@jump Right
男: 10本です。
@show Left サブ 1
@jump Left
サブ: 10本！？\nどうやったら、そんなに\nなくせるんだよ。
@show Right 石田 7
@jump Right
男: 電車の網棚に置いて、\n寝過ごして、終点で\n慌てて降りたら…\n手ぶらでした。
@jump Right
男: 監督には「次ドジったら\nクビだ」って言われてて…。\n…3回目の「次」ですけど。
@show Left サブ 2
@jump Left
サブ: 3回目の次ってなんだよ…。\nったく。お前、名前は？
@show Right 石田 3
@jump Right
石田: い、石田です！\nADの石田です！
@show Right 石田 1
@jump Right
石田: お願いします！\n高級腕時計10本、\nなんとかなりませんか！？
-- request
@show Left サブ 0
@show Right 石田 1
@goods watch2 10
@waiting 高級腕時計10本か。\n今取り立ててくるから、待ってな。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、高級腕時計10本だ。\n今度は網棚に置くなよ。
@show Right 石田 0
@jump Right
石田: うわぁ、ありがとうございます！\nこれでクビがつながりました！
@jump Left
サブ: 俺は闇金屋のサブだ。\n困ったらまた来な。\n…なくし物以外でな。

== 石田 1
@show Left サブ 0
@show Right 石田 0
@jump Left
サブ: おう、石田。\nドジは直ったか？
@show Right 石田 1
@jump Right
石田: それが…さっきも入口で\nスーツのおじさんにぶつかって、\n「あんちゃん、気ぃつけな」\nって笑われちゃいました…。
@show Left サブ 2
@jump Left
サブ: 直ってねぇじゃねぇか。\nで、今日は何をやらかした？
@jump Right
石田: ロケで使う\nディレクターズチェアを\nトラックに積んだんですけど、\n縛るのを忘れてて…。
@show Right 石田 7
@jump Right
石田: 高速で、全部まきました。\n18脚…。
@show Left サブ 1
@jump Left
サブ: 18脚！？\nよくクビにならなかったな。
@show Right 石田 0
@jump Right
石田: 監督に「ドジを直したきゃ\n全部メモしろ」って言われて。\n今、メモ帳3冊目です！
@show Left サブ 0
@jump Left
サブ: メモより先に\nロープを買え、ロープを。
@show Right 石田 1
@jump Right
石田: はい…！それで、\nディレクターズチェア18脚、\nなんとかなりませんか？
-- request
@show Left サブ 0
@show Right 石田 1
@goods chair2 18
@waiting ディレクターズチェア18脚か。\n取り立ててくるから待ってな。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、ディレクターズチェア\n18脚だ。\n今度はちゃんと縛れよ。
@show Right 石田 5
@jump Right
石田: ありがとうございます！\nいつか僕も、自分のドラマで\nこの椅子に座ってみせます！

== 石田 2
@show Right 石田 1
@jump Right
石田: はぁ、とうとうこの時がきた～。
@show Left サブ 0
@jump Left
サブ: おう、石田。どの時だ？\nとうとうクビか？
@show Right 石田 3
@jump Right
石田: ち、ちがいますよ！\n若手の企画会議に、\n僕の企画を出せるんです！
@show Right 石田 1
@jump Right
石田: でもプロデューサーに\n「通らなかったら\nADも卒業な」って…。
@jump Left
サブ: 天国か地獄かってわけか。\nで、どんなドラマなんだ？
@show Right 石田 5
@jump Right
石田: 青春バンドドラマです！\n売れないバンドが\n武道館を目指す話で…！
@show Left サブ 2
@jump Left
サブ: …どっかで百回は\n見た気がするな。\nお前、バンドやったことあんのか？
@show Right 石田 0
@jump Right
石田: ないです！\nだから形から入るんです！\n会議に出る25人全員に、\nバンドTシャツを着てもらって…！
-- request
@show Left サブ 0
@show Right 石田 5
@goods tshirt2 25
@waiting バンドTシャツ25枚か。\n取り立ててくるから待ってな。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、バンドTシャツ25枚だ。\n…会議室でモッシュすんなよ。
@show Right 石田 5
@jump Right
石田: ありがとうございます！\n行ってきます！\nロックンロール！

== 石田 3
@show Left サブ 0
@show Right 石田 7
@jump Left
サブ: よう、石田。\n新しいドラマの案は出たか？
@jump Right
石田: サブさん…\nバンドドラマ、ボツでした…。
@show Right 石田 1
@jump Right
石田: 「ありきたりだ。お前にしか\n撮れないものを持ってこい」\nって、来週もう一回だけ…。
@jump Left
サブ: 首の皮一枚で\nつながったってわけか。\nで、当てはあんのか？
@show Right 石田 6
@jump Right
石田: …あります。\nこの前、この市場で\n見ちゃったんです。
# 回想：あの日の竜也さんとお袋さん
@reset
@show Right 竜也 0
@show Center おばあさん 0
@jump Right
竜也: ああ。クビのことも、\n学校のことも全部な。\n…そしたらよ。
@jump Center
おばあさん: 知ってましたよ。\n毎朝スーツで出てくくせに、\n指はボールペンのインクで真っ黒、\n帰ってくりゃ鍋のにおい。
@jump Center
おばあさん: 母親ですからね。\nこの子が自分の口で言うのを、\n待ってたんですよ。
# 市場に戻る
@reset
@show Left サブ 0
@show Right 石田 7
@jump Right
石田: 柱の陰で聞いてたら、\n涙が止まらなくって…。
@show Left サブ 2
@jump Left
サブ: お前、あそこにいたのかよ…。
@show Right 石田 5
@jump Right
石田: これだって思ったんです！\n主人公は元オートレースの\n整備士。お母さんに内緒で、\n学校に通い直すんです。
@show Left サブ 0
@jump Left
サブ: まんま竜也さんじゃねぇか。\n本人には断ったのか？
@show Right 石田 0
@jump Right
石田: 追いかけてお願いしたら\n「男前の役者にしてくれよ」\nって。お母さんは「たっちゃんは\n誰がやっても男前だよ」って。
@jump Right
石田: 第1話は、レース場の最後の日。\n仲間35人がゴーグルを外して\n主人公を見送るんです！\nゴーグル35個、お願いします！
-- request
@show Left サブ 0
@show Right 石田 0
@goods bike3 35
@waiting オートレースのゴーグル35個か。\n取り立ててくるから待ってな。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、オートレースのゴーグル\n35個だ。\n…いいドラマにしろよ。
@show Right 石田 5
@jump Right
石田: はい！闇金屋さんの役も、\nちゃんと書きますからね！\nうんと男前の役者さんで！

== 石田 4
@clear
@show Right 石田 0
@jump Right
石田: サブさん。こんにちは。
@show Left サブ 0
@jump Left
サブ: おう、石田。ドラマ見たぞ。\n竜也さんの食堂のテレビでな。\n…闇金屋の役が、ちょいと\n男前すぎたけどな。
@show Right 石田 5
@jump Right
石田: えへへ…。おかげさまで\n評判がよくて、続編が\n決まったんです！\n僕が監督で！
@jump Left
サブ: ほう、とうとう\nあの椅子に座るのか。\n…で、後ろのチビはなんだ？
@show Center 子ども 1
@show Right 石田 1
@jump Right
石田: 続編の子役くんです。\nセリフをまちがえてばかりで、\nすっかり落ち込んじゃって。
@jump Center
子ども: ぼく、しっぱいばっかり…。\nもう、やめたい…。
@show Right 石田 0
@jump Right
石田: 大丈夫だよ。僕なんか\n腕時計を10本なくして、\n椅子を18脚、高速でまいたんだ。
@show Center 子ども 0
@jump Center
子ども: えぇっ！？\nそれでも監督になれたの？
@jump Left
サブ: なれたんだよ、これが。\n坊主、ドジでもなんとかなる。\n困ったら、二人でまた来な。
@title 石田編　完
